#include "platform/ui/ComboBox.h"

#include "platform/ui/ControlBridge.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/EditKeys.h"
#include "platform/ui/EditMenu.h"
#include "platform/ui/ExceptionHandler.h"
#include "platform/ui/Frame3D.h"
#include "platform/ui/FrameControl.h"
#include "platform/ui/QtConvert.h"
#include "platform/ui/QueuedCall.h"
#include "platform/ui/SystemMetrics.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QGuiApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QProxyStyle>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVariant>
#include <QWheelEvent>

#include <algorithm>
#include <utility>

namespace ui {

namespace {

constexpr int NoLimit = 32767;  // QLineEdit's own limit
constexpr int EdgeWidth = 2;    // the sunken edge round the box

// The button at the right, inside the edge.
QRect ButtonQRect(int width, int height)
{
    const int button = VerticalScrollBarWidth();
    return QRect(width - EdgeWidth - button, EdgeWidth, button, height - 2 * EdgeWidth);
}

// The edit field (csDropDown) or the item's text (csDropDownList): inside the edge, one pixel
// off it and off the button.
QRect FieldRect(int width, int height)
{
    const int left = EdgeWidth + 1;
    return QRect(left, left, ButtonQRect(width, height).left() - 1 - left, height - 2 * left);
}

// Lays the box out as the system does: the field, the button at the right, the list below the box
// and closing without Qt's flash or fade.
class ClassicComboStyle : public QProxyStyle {
public:
    QRect subControlRect(ComplexControl cc, const QStyleOptionComplex* opt, SubControl sc,
                         const QWidget* widget) const override
    {
        if (cc != CC_ComboBox)
            return QProxyStyle::subControlRect(cc, opt, sc, widget);
        switch (sc) {
        case SC_ComboBoxEditField: return FieldRect(opt->rect.width(), opt->rect.height());
        case SC_ComboBoxArrow: return ButtonQRect(opt->rect.width(), opt->rect.height());
        default: return opt->rect;
        }
    }
    int styleHint(StyleHint hint, const QStyleOption* opt, const QWidget* widget,
                  QStyleHintReturn* ret) const override
    {
        switch (hint) {
        case SH_ComboBox_Popup:
        case SH_Menu_FlashTriggeredItem:
        case SH_Menu_FadeOutOnHide: return 0;
        case SH_ComboBox_ListMouseTracking: return 1;
        default: return QProxyStyle::styleHint(hint, opt, widget, ret);
        }
    }
};

QStyle* ClassicStyle()
{
    static QPointer<ClassicComboStyle> style;
    if (!style) {
        style = new ClassicComboStyle;
        style->setParent(QCoreApplication::instance());
    }
    return style;
}

// Characters and Qt's UTF-16 positions in the edit's text.
int CharsOf(const QString& text, int units)
{
    return int(text.left(units).toUcs4().size());
}

int UnitsOf(const QString& text, int chars)
{
    const QList<uint> all = text.toUcs4();
    const int n = std::clamp(chars, 0, int(all.size()));
    return int(QString::fromUcs4(reinterpret_cast<const char32_t*>(all.constData()), n).size());
}

TShiftState ShiftOf(const QWheelEvent& e)
{
    TShiftState s = 0;
    if (e.modifiers() & Qt::ShiftModifier)
        s |= ssShift;
    if (e.modifiers() & Qt::AltModifier)
        s |= ssAlt;
    if (e.modifiers() & Qt::ControlModifier)
        s |= ssCtrl;
    return s;
}

} // namespace

// The Qt combo box underneath: the list's opening and closing reported to the control, the
// classic look's layout, and the system's handling held back where the control says so.
class ComboWidget : public QComboBox {
public:
    explicit ComboWidget(TComboBox* owner) : owner_(owner)
    {
        setStyle(ClassicStyle());
        view()->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
        view()->installEventFilter(this);
        view()->viewport()->installEventFilter(this);
    }

    void showPopup() override
    {
        Guarded([this] { owner_->DropDown(); });
        view()->setMinimumWidth(std::max(owner_->DroppedWidth(), width()) - 2 * ListFrame());
        QComboBox::showPopup();
        // A box without a chosen item drops its list without a highlighted one (Qt's list
        // highlights its first item as it takes the focus, which Enter would then choose).
        if (currentIndex() < 0)
            view()->setCurrentIndex(QModelIndex());
        owner_->ListShown();
    }
    void hidePopup() override
    {
        QComboBox::hidePopup();
        owner_->ListHidden();
    }
    // The inner edit made for csDropDown: no context menu, no drops, no pastes by the middle
    // button; a left press reported.
    void EditCreated()
    {
        QLineEdit* edit = lineEdit();
        edit->setContextMenuPolicy(Qt::NoContextMenu);
        edit->setAcceptDrops(false);
        edit->installEventFilter(this);
        if (!systemTypeAhead)
            setCompleter(nullptr);
    }

    bool systemTypeAhead = true;

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        // The system's box leaves Enter to the window; Qt's would choose the item typed.
        const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
        const bool typed = TypesCharacter(*e);
        if ((!systemTypeAhead && !isEditable() && typed) || (isEditable() && (enter || (typed && Full())))) {
            e->accept();
            return;
        }
        if (isEditable() && IsPasteKey(*e)) {
            Guarded([this] { owner_->PasteFromClipboard(); });
            return;
        }
        // The system's list drops down on F4, Alt+Down and Alt+Up, not on Space (Qt's does, and
        // moves up on Alt+Up).
        if (!isEditable() && e->key() == Qt::Key_Space) {
            e->accept();
            return;
        }
        if (IsAltUp(*e)) {
            showPopup();
            return;
        }
        QComboBox::keyPressEvent(e);
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        if (!Refused(*e))
            QComboBox::mousePressEvent(e);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        if (!Refused(*e))
            QComboBox::mouseDoubleClickEvent(e);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == view())
            return ListKey(event);
        if (watched == view()->viewport())
            return event->type() == QEvent::Wheel && ListWheel(static_cast<QWheelEvent*>(event));
        if (watched != lineEdit())
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick: {
            const auto* me = static_cast<QMouseEvent*>(event);
            if (me->button() == Qt::MiddleButton)
                return true;
            if (event->type() == QEvent::MouseButtonPress && me->button() == Qt::LeftButton)
                Guarded([this] { owner_->EditPressed(); });
            if (event->type() == QEvent::MouseButtonRelease && me->button() == Qt::RightButton
                && lineEdit()->rect().contains(me->position().toPoint()))
                Guarded([this] {
                    if (!owner_->PopupMenu())
                        owner_->EditMenu(CursorPos());
                });
            return false;
        }
        default: return false;
        }
    }

private:
    // The edit holds MaxLength characters besides the selection that typing replaces.
    bool Full() const { return owner_->EditRoom() <= 0; }
    bool Refused(QMouseEvent& e)
    {
        const bool refused = e.button() == Qt::LeftButton && owner_->IgnoresClicks();
        if (refused)
            e.accept();
        return refused;
    }
    static bool IsAltUp(const QKeyEvent& e) { return e.key() == Qt::Key_Up && (e.modifiers() & Qt::AltModifier); }
    static bool ClosesList(const QKeyEvent& e)
    {
        const bool alt = e.modifiers() & Qt::AltModifier;
        switch (e.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: return true;
        case Qt::Key_F4: return !alt;
        case Qt::Key_Down:
        case Qt::Key_Up: return alt;
        default: return false;
        }
    }
    // Enter, F4, Alt+Down and Alt+Up close the list on the item it highlights, if any (Qt's F4
    // and Alt+Down close it without a choice, so a move in the list would be lost, and its Enter
    // leaves a list without a highlighted item open).
    void CloseOnHighlighted()
    {
        const int row = view()->currentIndex().row();
        hidePopup();
        if (row >= 0) {
            setCurrentIndex(row);
            emit activated(row);
        }
    }
    // Characters typed while the list is down go to the box, as the focus stays there.
    bool ListKey(QEvent* event)
    {
        if (event->type() == QEvent::ShortcutOverride && ClosesList(*static_cast<QKeyEvent*>(event))) {
            event->accept();
            CloseOnHighlighted();
            return true;
        }
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* ke = static_cast<QKeyEvent*>(event);
        if (!TypesCharacter(*ke) && ke->key() != Qt::Key_Backspace)
            return false;
        QKeyEvent copy(ke->type(), ke->key(), ke->modifiers(), ke->text());
        QCoreApplication::sendEvent(this, &copy);
        return true;
    }
    // The wheel over the open list is the box's, as the focus stays there; what the box leaves
    // scrolls the list.
    bool ListWheel(QWheelEvent* e)
    {
        const QPoint at = e->globalPosition().toPoint();
        bool handled = false;
        Guarded([&] { handled = owner_->MouseWheel(ShiftOf(*e), e->angleDelta().y(), TPoint{at.x(), at.y()}); });
        return handled;
    }
    int ListFrame() const
    {
        const QWidget* container = view()->parentWidget();
        return container ? (container->width() - container->contentsRect().width()) / 2 : 0;
    }

    TComboBox* owner_;
};

// The items, kept by the combo box widget itself. Changes by code fire nothing.
class ComboItems : public TStrings {
public:
    ComboItems(TComboBox& owner, QComboBox* box) : owner_(owner), box_(box) {}
    int Count() const override { return box_->count(); }
    void Clear() override
    {
        for (int i = 0; i < box_->count(); ++i)
            TellDeleting(i);
        const QSignalBlocker quiet(box_);
        box_->clear();
    }

protected:
    std::string Get(int index) const override { return S(box_->itemText(index)); }
    void Put(int index, const std::string& s) override
    {
        const QSignalBlocker quiet(box_);
        box_->setItemText(index, Q(s));
    }
    void InsertItem(int index, const std::string& s) override
    {
        const QSignalBlocker quiet(box_);
        const QString text = box_->isEditable() ? box_->currentText() : QString();
        box_->insertItem(index, Q(s));
        // A new first item must not become the selection by itself.
        if (box_->count() == 1)
            box_->setCurrentIndex(-1);
        if (box_->isEditable())
            box_->setEditText(text);
    }
    void DeleteItem(int index) override
    {
        TellDeleting(index);
        const QSignalBlocker quiet(box_);
        box_->removeItem(index);
    }
    TObject* GetObject(int index) const override
    {
        return static_cast<TObject*>(box_->itemData(index).value<void*>());
    }
    void PutObject(int index, TObject* data) override
    {
        box_->setItemData(index, QVariant::fromValue(static_cast<void*>(data)));
    }

private:
    void TellDeleting(int index)
    {
        if (GetObject(index))
            owner_.DeletingItem(index);
    }

    TComboBox& owner_;
    QComboBox* box_;
};

TComboBox::TComboBox(TComponent* owner) : TWinControl(owner), canvas_(std::make_unique<TCanvas>())
{
    auto* box = new ComboWidget(this);
    box->setFocusPolicy(Qt::StrongFocus);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setMaxVisibleItems(8);
    // Qt reports a choice from the list also for the item already shown, which is no change on
    // the system; code's changes of the index are all made quietly, so a change seen here is the
    // user's.
    QObject::connect(box, &QComboBox::currentIndexChanged, [this] { indexChanged_ = true; });
    QObject::connect(box, &QComboBox::activated,
                     [this] { Guarded([this] { Chosen(std::exchange(indexChanged_, false)); }); });
    SetColor(clWindow);
    Attach(box);
    items_ = std::make_unique<ComboItems>(*this, box);
    SetStyle(csDropDown);
}

TComboBox::~TComboBox() = default;

ComboWidget* TComboBox::Box() const
{
    return static_cast<ComboWidget*>(Widget());
}

int TComboBox::ItemIndex() const
{
    return Box()->currentIndex();
}

void TComboBox::SetItemIndex(int index)
{
    QComboBox* box = Box();
    const QSignalBlocker quiet(box);
    box->setCurrentIndex(index >= 0 && index < box->count() ? index : -1);
}

void TComboBox::SetStyle(TComboBoxStyle style)
{
    style_ = style;
    ComboWidget* box = Box();
    const bool editable = style == csDropDown;
    if (box->isEditable() == editable)
        return;
    const QSignalBlocker quiet(box);
    if (editable) {
        // Our own inner edit in place of Qt's, which would take more keys than the system's.
        auto* edit = new SystemEditKeys<QLineEdit>;
        edit->setPalette(box->palette());  // as Qt gives its own
        box->setLineEdit(edit);
        box->EditCreated();
        edit->setReadOnly(editReadOnly_);
        QObject::connect(edit, &QLineEdit::textEdited, edit, [this] { Guarded([this] { EditTyped(); }); });
    } else {
        box->setEditable(false);
    }
    Invalidate();
}

void TComboBox::EditMenu(TPoint at)
{
    SetFocus();
    if (IsActiveControl())
        PopupEditMenu(Box()->lineEdit(), Box(), QPoint(at.X, at.Y));
}

void TComboBox::MenuKey(TPoint at)
{
    if (Box()->lineEdit() && !PopupMenu())
        EditMenu(at);
    else
        TWinControl::MenuKey(at);
}

void TComboBox::SwitchOffSystemTypeAhead()
{
    Box()->systemTypeAhead = false;
    if (Box()->lineEdit())
        Box()->setCompleter(nullptr);
}

int TComboBox::DropDownCount() const
{
    return Box()->maxVisibleItems();
}

void TComboBox::SetDropDownCount(int count)
{
    Box()->setMaxVisibleItems(count);
}

int TComboBox::FindString(const std::string& text) const
{
    const QString prefix = Q(text);
    for (int i = 0; i < Box()->count(); ++i)
        if (Box()->itemText(i).startsWith(prefix, Qt::CaseInsensitive))
            return i;
    return -1;
}

std::string TComboBox::GetText() const
{
    return S(Box()->currentText());
}

void TComboBox::TextChanged()
{
    QComboBox* box = Box();
    const QSignalBlocker quiet(box);
    if (box->isEditable())
        box->setEditText(Q(text_));
    else
        box->setCurrentIndex(box->findText(Q(text_)));
}

// ---- the inner edit ----

int TComboBox::SelStart() const
{
    const QLineEdit* edit = Box()->lineEdit();
    if (!edit)
        return 0;
    const int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    return CharsOf(edit->text(), start);
}

int TComboBox::SelLength() const
{
    const QLineEdit* edit = Box()->lineEdit();
    return edit ? int(edit->selectedText().toUcs4().size()) : 0;
}

std::string TComboBox::SelText() const
{
    const QLineEdit* edit = Box()->lineEdit();
    return edit ? S(edit->selectedText()) : std::string();
}

void TComboBox::SetSelStart(int pos)
{
    if (QLineEdit* edit = Box()->lineEdit())
        edit->setCursorPosition(UnitsOf(edit->text(), pos));
}

void TComboBox::SetSelLength(int length)
{
    QLineEdit* edit = Box()->lineEdit();
    if (!edit)
        return;
    const int start = SelStart();
    const int from = UnitsOf(edit->text(), start);
    edit->setSelection(from, UnitsOf(edit->text(), start + std::max(length, 0)) - from);
}

// The limit holds typing and pasting back, as the system's edit limit does; a longer text set
// by code stays whole.
void TComboBox::SetMaxLength(int length)
{
    maxLength_ = std::max(length, 0);
}

int TComboBox::EditRoom() const
{
    const QLineEdit* edit = Box()->lineEdit();
    if (!edit || maxLength_ == 0)
        return NoLimit;
    return maxLength_ - int(edit->text().toUcs4().size() - edit->selectedText().toUcs4().size());
}

void TComboBox::SetEditReadOnly(bool readOnly)
{
    editReadOnly_ = readOnly;
    if (QLineEdit* edit = Box()->lineEdit())
        edit->setReadOnly(readOnly);
}

void TComboBox::SetCueBanner(const std::string& text)
{
    if (QLineEdit* edit = Box()->lineEdit())
        edit->setPlaceholderText(Q(text));
}

void TComboBox::CopyToClipboard()
{
    if (QLineEdit* edit = Box()->lineEdit())
        edit->copy();
}

void TComboBox::CutToClipboard()
{
    if (QLineEdit* edit = Box()->lineEdit())
        edit->cut();
}

void TComboBox::PasteFromClipboard()
{
    QLineEdit* edit = Box()->lineEdit();
    if (!edit || edit->isReadOnly())
        return;
    const QList<uint> clip = QGuiApplication::clipboard()->text().section('\n', 0, 0).toUcs4();
    const int n = std::clamp(EditRoom(), 0, int(clip.size()));
    edit->insert(QString::fromUcs4(reinterpret_cast<const char32_t*>(clip.constData()), n));
}

// The user changed the edit's text: as in the system's box no item stays chosen; the text,
// caret and selection stay as typed.
void TComboBox::EditTyped()
{
    ComboWidget* box = Box();
    if (box->currentIndex() != -1) {
        QLineEdit* edit = box->lineEdit();
        const QString text = edit->text();
        const int cursor = edit->cursorPosition();
        const int anchor = edit->hasSelectedText()
                               ? (edit->selectionStart() == cursor ? edit->selectionEnd() : edit->selectionStart())
                               : cursor;
        const QSignalBlocker quietBox(box);
        const QSignalBlocker quietEdit(edit);
        box->setCurrentIndex(-1);
        edit->setText(text);
        edit->setSelection(anchor, cursor - anchor);
    }
    Change();
}

// ---- the list ----

void TComboBox::SetDroppedDown(bool down)
{
    if (down == droppedDown_)
        return;
    if (down)
        Box()->showPopup();
    else
        Box()->hidePopup();
}

void TComboBox::SetDroppedWidth(int width)
{
    droppedWidth_ = std::max(width, 0);
}

int TComboBox::TopIndex() const
{
    return Box()->view()->verticalScrollBar()->value();
}

void TComboBox::SetTopIndex(int index)
{
    Box()->view()->verticalScrollBar()->setValue(index);
}

void TComboBox::DropDown()
{
    if (OnDropDown)
        OnDropDown(this);
}

void TComboBox::CloseUp()
{
    if (OnCloseUp)
        OnCloseUp(this);
}

void TComboBox::ListShown()
{
    SettleClose();
    droppedDown_ = true;
    Invalidate();
}

// Whether the user chose an item shows only afterwards: the choice comes right after the list
// closed, within the same event; without one the close settles as a cancel once it is handled.
void TComboBox::ListHidden()
{
    if (!droppedDown_)
        return;
    droppedDown_ = false;
    closing_ = true;
    Invalidate();
    QueueCall([this, alive = QPointer<QWidget>(Widget())] {
        if (alive)
            Guarded([this] { SettleClose(); });
    });
}

void TComboBox::SettleClose()
{
    if (!closing_)
        return;
    closing_ = false;
    SelEndCancel();
    CloseUp();
}

void TComboBox::Chosen(bool changed)
{
    if (closing_) {
        closing_ = false;
        SelEndOk();
        CloseUp();
    }
    if (!changed)
        return;
    Click();
    Change();
}

void TComboBox::Change()
{
    if (OnChange)
        OnChange(this);
}

bool TComboBox::MouseWheel(TShiftState shift, int delta, TPoint mousePos)
{
    if (TWinControl::MouseWheel(shift, delta, mousePos))
        return true;
    if (!Focused() || delta == 0)
        return false;
    const int next = ItemIndex() + (delta > 0 ? -1 : 1);
    if (next >= 0 && next < Items().Count() && next != ItemIndex()) {
        SetItemIndex(next);
        Chosen(true);
    }
    return true;
}

// ---- the look ----

void TComboBox::ColorChanged()
{
    QWidget* w = Widget();
    if (!w)
        return;
    QPalette p = w->palette();
    p.setColor(QPalette::Base, ToQColor(Color()));
    p.setColor(QPalette::Highlight, ToQColor(clHighlight));
    p.setColor(QPalette::HighlightedText, ToQColor(clHighlightText));
    w->setPalette(p);
}

void TComboBox::FontChanged()
{
    TWinControl::FontChanged();
    canvas_->Font().Assign(Font());
}

TRect TComboBox::ButtonRect() const
{
    const QRect r = ButtonQRect(Width(), Height());
    return Bounds(r.x(), r.y(), r.width(), r.height());
}

bool TComboBox::PaintWidget()
{
    return PaintThrough(Widget(), *canvas_, [this] {
        PaintClassic();
        Paint();
    });
}

void TComboBox::PaintClassic()
{
    TCanvas& c = *canvas_;
    TRect r = ClientRect();
    Frame3D(c, r, clBtnShadow, clBtnHighlight, 1);
    Frame3D(c, r, cl3DDkShadow, cl3DLight, 1);
    c.Brush().SetColor(Color());
    c.FillRect(r);
    if (style_ == csDropDownList)
        PaintItemText();
    DrawFrameControl(c, ButtonRect(), DFC_SCROLL,
                     DFCS_SCROLLCOMBOBOX | (droppedDown_ ? DFCS_PUSHED | DFCS_FLAT : 0) | (Enabled() ? 0 : DFCS_INACTIVE));
}

// The chosen item's text; highlighted with a focus mark while the box has the focus.
void TComboBox::PaintItemText()
{
    TCanvas& c = *canvas_;
    const QRect f = FieldRect(Width(), Height());
    const TRect r = Bounds(f.x(), f.y(), f.width(), f.height());
    const bool selected = Focused() && !droppedDown_;
    c.Font().Assign(Font());
    if (selected) {
        c.Brush().SetColor(clHighlight);
        c.FillRect(r);
        c.Font().SetColor(clHighlightText);
    } else if (!Enabled()) {
        c.Font().SetColor(clGrayText);
    }
    c.Brush().SetStyle(bsClear);
    TRect text = Rect(r.Left + 2, r.Top, r.Right, r.Bottom);
    c.DrawText(Text(), text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    if (selected)
        c.DrawFocusRect(r);
    c.Font().Assign(Font());
}

} // namespace ui
