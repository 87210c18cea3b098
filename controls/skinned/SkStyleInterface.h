#pragma once
// The skinned library's style interface: a component that can take one of the library's style
// presets by index (the track bar, the panel styler). Indexes outside what a component knows change
// at most what all its presets share.
class ISkStyleable {
public:
    virtual ~ISkStyleable() = default;
    virtual void ApplyStylePreset(int index) = 0;
};
