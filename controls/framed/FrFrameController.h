#pragma once
// TFrFrameController: frame and colour settings shared by a group of framed controls. Every change
// is pushed to the linked controls, each of which takes the settings its
// FrameControllerNotifications accept; BeginUpdate and EndUpdate hold the changes and send them
// all at once.
#include "controls/framed/FrCommon.h"
#include "platform/ui/Component.h"

#include <cstdint>
#include <vector>

class TFrFrameController;
class TFrRegIniFile;

enum TFrFrameControllerProperty : uint8_t {
    fcpColor, fcpFocusColor, fcpDisabledColor, fcpReadOnlyColor, fcpReadOnlyColorOnFocus, fcpParentColor,
    fcpFlatButtonColor, fcpFlatButtons, fcpFrameColor, fcpFrameHotColor, fcpFrameHotTrack, fcpFrameHotStyle,
    fcpFrameSides, fcpFrameStyle, fcpFrameVisible, fcpFramingPreference, fcpAll
};
using TFrFrameControllerNotifications = uint32_t;
constexpr TFrFrameControllerNotifications FrameNotificationBit(TFrFrameControllerProperty p)
{
    return TFrFrameControllerNotifications(1u << p);
}
constexpr TFrFrameControllerNotifications AllFrameNotifications = (1u << (fcpAll + 1)) - 1;

// A control a frame controller can serve.
class IFrFrameControlled {
public:
    virtual ~IFrFrameControlled() = default;
    virtual TFrFrameControllerNotifications FrameControllerNotifications() const = 0;
    // Takes the controller's value of property, when the control has such a property.
    virtual void UpdateFrameControllerProperty(const TFrFrameController& controller,
                                               TFrFrameControllerProperty property) = 0;
    // The controller is being destroyed: forget it.
    virtual void FrameControllerGone() = 0;
};

// A control's FrameController write accessor: control leaves the controller in field (if any)
// and joins controller (if any), which field then holds.
void ChangeFrameController(TFrFrameController*& field, TFrFrameController* controller, IFrFrameControlled* control);

// The FrameController and FrameControllerNotifications properties of a framed control, which
// leaves its controller when destroyed; the control says what it takes of each setting.
class TFrFrameControllerClient : public IFrFrameControlled {
public:
    ~TFrFrameControllerClient() override { SetFrameController(nullptr); }
    TFrFrameController* FrameController() const { return frameController_; }
    void SetFrameController(TFrFrameController* controller)
    {
        ChangeFrameController(frameController_, controller, this);
    }
    TFrFrameControllerNotifications FrameControllerNotifications() const override { return notifications_; }
    void SetFrameControllerNotifications(TFrFrameControllerNotifications v) { notifications_ = v; }
    void FrameControllerGone() override { frameController_ = nullptr; }

private:
    TFrFrameController* frameController_ = nullptr;
    TFrFrameControllerNotifications notifications_ = AllFrameNotifications;
};

class TFrFrameController : public ui::TComponent {
public:
    explicit TFrFrameController(ui::TComponent* owner = nullptr);
    ~TFrFrameController() override;

    void AddControl(IFrFrameControlled* control);
    void RemoveControl(IFrFrameControlled* control);
    void BeginUpdate() { ++updateCount_; }
    void EndUpdate();
    void NotifyControls(TFrFrameControllerProperty property);
    void NotifyControl(IFrFrameControlled* control, TFrFrameControllerProperty property);
    // After loading every linked control hears every setting once.
    void Loaded() override;

    ui::TColor Color() const { return color_; }
    void SetColor(ui::TColor v);
    ui::TColor DisabledColor() const { return disabledColor_; }
    void SetDisabledColor(ui::TColor v) { Set(disabledColor_, v, fcpDisabledColor); }
    ui::TColor ReadOnlyColor() const { return readOnlyColor_; }
    void SetReadOnlyColor(ui::TColor v) { Set(readOnlyColor_, v, fcpReadOnlyColor); }
    bool ReadOnlyColorOnFocus() const { return readOnlyColorOnFocus_; }
    void SetReadOnlyColorOnFocus(bool v) { Set(readOnlyColorOnFocus_, v, fcpReadOnlyColorOnFocus); }
    ui::TColor FlatButtonColor() const { return flatButtonColor_; }
    void SetFlatButtonColor(ui::TColor v) { Set(flatButtonColor_, v, fcpFlatButtonColor); }
    bool FlatButtons() const { return flatButtons_; }
    void SetFlatButtons(bool v) { Set(flatButtons_, v, fcpFlatButtons); }
    ui::TColor FocusColor() const { return focusColor_; }
    void SetFocusColor(ui::TColor v) { Set(focusColor_, v, fcpFocusColor); }
    ui::TColor FrameColor() const { return frameColor_; }
    void SetFrameColor(ui::TColor v) { Set(frameColor_, v, fcpFrameColor); }
    ui::TColor FrameHotColor() const { return frameHotColor_; }
    void SetFrameHotColor(ui::TColor v) { Set(frameHotColor_, v, fcpFrameHotColor); }
    TFrameStyle FrameHotStyle() const { return frameHotStyle_; }
    void SetFrameHotStyle(TFrameStyle v) { Set(frameHotStyle_, v, fcpFrameHotStyle); }
    bool FrameHotTrack() const { return frameHotTrack_; }
    void SetFrameHotTrack(bool v);
    TSides FrameSides() const { return frameSides_; }
    void SetFrameSides(TSides v) { Set(frameSides_, v, fcpFrameSides); }
    TFrameStyle FrameStyle() const { return frameStyle_; }
    void SetFrameStyle(TFrameStyle v) { Set(frameStyle_, v, fcpFrameStyle); }
    bool FrameVisible() const { return frameVisible_; }
    void SetFrameVisible(bool v) { Set(frameVisible_, v, fcpFrameVisible); }
    TFramingPreference FramingPreference() const { return framingPreference_; }
    void SetFramingPreference(TFramingPreference v) { Set(framingPreference_, v, fcpFramingPreference); }
    bool ParentColor() const { return parentColor_; }
    void SetParentColor(bool v);
    TFrRegIniFile* RegIniFile() const { return regIniFile_; }
    // The store tells the controller when it goes, which then forgets it.
    void SetRegIniFile(TFrRegIniFile* v);

protected:
    void Notification(ui::TComponent* component, ui::TOperation operation) override;

private:
    template <class T>
    void Set(T& field, T value, TFrFrameControllerProperty property)
    {
        if (field == value)
            return;
        field = value;
        NotifyControls(property);
    }

    std::vector<IFrFrameControlled*> controls_;
    int updateCount_ = 0;
    ui::TColor color_ = ui::clWindow;
    ui::TColor disabledColor_ = ui::clBtnFace;
    ui::TColor readOnlyColor_ = ui::clInfoBk;
    bool readOnlyColorOnFocus_ = false;
    ui::TColor flatButtonColor_ = ui::clBtnFace;
    bool flatButtons_ = true;
    ui::TColor focusColor_ = ui::clWindow;
    ui::TColor frameColor_ = ui::clBtnShadow;
    ui::TColor frameHotColor_ = ui::clBtnShadow;
    TFrameStyle frameHotStyle_ = fsFlatBold;
    bool frameHotTrack_ = false;
    TSides frameSides_ = AllSides;
    TFrameStyle frameStyle_ = fsFlat;
    bool frameVisible_ = false;
    TFramingPreference framingPreference_ = fpXPThemes;
    bool parentColor_ = false;
    TFrRegIniFile* regIniFile_ = nullptr;
};
