#include "platform/ui/Memo.h"

#include "platform/ui/EditKeys.h"
#include "platform/ui/EditMenu.h"
#include "platform/ui/EditMouse.h"
#include "platform/ui/ExceptionHandler.h"
#include "platform/ui/QtConvert.h"
#include "platform/ui/SeenWidget.h"

#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <functional>
#include <utility>
#include <vector>

namespace ui {

namespace {

// The text widget hears the mouse through its viewport, before the control. The system's edit does
// nothing with the middle button (Qt's pastes the X selection) and leaves the right one to its
// menu: both go on to the control, which opens the menu with its right click.
bool KeepsButton(QMouseEvent& e)
{
    if (e.button() == Qt::LeftButton)
        return true;
    e.ignore();
    return false;
}

using MemoEdit = SeenWidget<SystemEditMouse<SystemEditKeys<QPlainTextEdit, true>, KeepsButton>>;

MemoEdit* EditOf(QWidget* w)
{
    return static_cast<MemoEdit*>(w);
}

// The lines of the memo's text: the pieces between line breaks, where a last piece that is empty
// (the text ends with a line break, or is empty) is no line, as in the class library. Lines added
// by code end with a line break.
//
// Lines added at the end while the memo cannot be seen (a log whose window is closed gets one per
// frame) wait, and go into the document in one edit when it is shown, painted or read: laying the
// document out again for each of them costs more than everything else done for a frame.
class MemoLines : public TStrings {
public:
    MemoLines(TMemo* owner, std::function<void()> changed) : owner_(owner), changed_(std::move(changed)) {}

    int Count() const override
    {
        const int blocks = Doc()->blockCount();
        return (LastLineOpen() ? blocks : blocks - 1) + static_cast<int>(waiting_.size());
    }

    void Clear() override
    {
        waiting_.clear();
        Edit()->clear();
    }

    // Puts the waiting lines into the document. Their changes were told as they were added.
    void Flush() const
    {
        if (waiting_.empty())
            return;
        QString text = LastLineOpen() ? QStringLiteral("\n") : QString();
        for (const std::string& line : waiting_)
            text += Q(line) + '\n';
        waiting_.clear();
        const QSignalBlocker quiet(Edit());
        Append(text);
    }

protected:
    std::string Get(int index) const override
    {
        Flush();
        return S(Doc()->findBlockByNumber(index).text());
    }

    void Put(int index, const std::string& s) override
    {
        Flush();
        QTextCursor cursor(Doc()->findBlockByNumber(index));
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        cursor.insertText(Q(s));
    }

    void InsertItem(int index, const std::string& s) override
    {
        if (index >= Count() && !Edit()->isVisible()) {
            waiting_.push_back(s);
            changed_();
            return;
        }
        Flush();
        if (index < Count()) {
            QTextCursor(Doc()->findBlockByNumber(index)).insertText(Q(s) + '\n');
            return;
        }
        Append((LastLineOpen() ? QStringLiteral("\n") : QString()) + Q(s) + '\n');
    }

    void DeleteItem(int index) override
    {
        Flush();
        QTextCursor cursor(Doc()->findBlockByNumber(index));
        if (index + 1 < Doc()->blockCount()) {
            cursor.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
        } else {
            // The last line has no break of its own: take the one before it.
            if (index > 0)
                cursor.setPosition(cursor.position() - 1);
            cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        }
        cursor.removeSelectedText();
    }

private:
    void Append(const QString& text) const
    {
        // Within one edit block the cursor's place on screen is not worked out, which would lay
        // the text out at once; the edit lays out what it shows itself.
        QTextCursor cursor(Doc());
        cursor.beginEditBlock();
        cursor.setPosition(Doc()->characterCount() - 1);  // the end
        cursor.insertText(text);
        cursor.endEditBlock();
    }
    // The last line has no line break after it (the last block holds text).
    bool LastLineOpen() const { return Doc()->lastBlock().length() > 1; }
    MemoEdit* Edit() const { return EditOf(owner_->Widget()); }
    QTextDocument* Doc() const { return Edit()->document(); }
    TMemo* owner_;
    std::function<void()> changed_;
    mutable std::vector<std::string> waiting_;
};

} // namespace

TMemo::TMemo(TComponent* owner) : TWinControl(owner)
{
    auto* edit = new MemoEdit;
    edit->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(edit, &QPlainTextEdit::textChanged, [this] { Guarded([this] { Change(); }); });
    SetColor(clWindow);
    Attach(edit);
    auto lines = std::make_unique<MemoLines>(this, [this] { Guarded([this] { Change(); }); });
    edit->BeforeSeen = [flush = lines.get()] { flush->Flush(); };
    lines_ = std::move(lines);
}

TMemo::~TMemo()
{
    if (QWidget* edit = Widget())
        EditOf(edit)->BeforeSeen = nullptr;  // the lines go before the widget
}

bool TMemo::ReadOnly() const
{
    return EditOf(Widget())->isReadOnly();
}

void TMemo::SetReadOnly(bool readOnly)
{
    EditOf(Widget())->setReadOnly(readOnly);
}

void TMemo::SetWordWrap(bool wordWrap)
{
    wordWrap_ = wordWrap;
    EditOf(Widget())->setLineWrapMode(wordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

std::string TMemo::GetText() const
{
    return lines_->Text();
}

void TMemo::TextChanged()
{
    lines_->SetText(text_);
}

void TMemo::SystemMenu(TPoint at)
{
    SetFocus();
    if (IsActiveControl())
        PopupEditMenu(EditOf(Widget()), QPoint(at.X, at.Y));
}

void TMemo::Change()
{
    if (OnChange)
        OnChange(this);
}

} // namespace ui
