#pragma once
// TPanelPosition: where a styled panel saves and restores its bounds: Key names the ini file
// (clInifile) or the store under the user's configuration folder (clRegistry), Section the
// section of the values.
#include <string>

#include "controls/skinned/SkPanelTypes.h"
#include "platform/ui/Component.h"

class TPanelPosition : public ui::TPersistent {
public:
    // From another position (anything else is an invalid cast): Key, Section, Save, Location.
    void Assign(ui::TPersistent* source) override;

    bool Save() const { return save_; }
    void SetSave(bool v) { save_ = v; }
    const std::string& Key() const { return key_; }
    void SetKey(const std::string& v) { key_ = v; }
    const std::string& Section() const { return section_; }
    void SetSection(const std::string& v) { section_ = v; }
    SkPanel::TPanelPositionLocation Location() const { return location_; }
    void SetLocation(SkPanel::TPanelPositionLocation v) { location_ = v; }

private:
    bool save_ = false;
    std::string key_;
    std::string section_;
    SkPanel::TPanelPositionLocation location_ = SkPanel::clRegistry;
};
