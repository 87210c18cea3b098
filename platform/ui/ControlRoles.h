#pragma once
// Roles that the model tells controls apart by without knowing the control libraries: the engine
// and the refresh look for a role with dynamic_cast and reach the control's value through it.
namespace ui {

// A framed value edit: its value text is Text, its value kind the number in Hint.
class IValueEdit {
public:
    virtual ~IValueEdit() = default;
};

// A framed choice box (a TComboBox): its value is ItemIndex, its value kind the number in Hint.
class IValueBox {
public:
    virtual ~IValueBox() = default;
};

// A fader: a position that, set by code or by the user, raises the fader's change event.
class IFader {
public:
    virtual ~IFader() = default;
    virtual int Position() const = 0;
    virtual void SetPosition(int position) = 0;
};

// A switch button (mute, phase, band bypass): Down set by code raises nothing.
class ISwitchButton {
public:
    virtual ~ISwitchButton() = default;
    virtual bool Down() const = 0;
    virtual void SetDown(bool down) = 0;
};

// A picture button whose face follows its Hint ("1" or "0"): the equaliser bypass button.
class IFaceButton {
public:
    virtual ~IFaceButton() = default;
};

} // namespace ui
