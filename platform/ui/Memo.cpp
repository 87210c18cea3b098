#include "platform/ui/Memo.h"

#include "platform/ui/ExceptionHandler.h"
#include "platform/ui/QtConvert.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace ui {

namespace {

QPlainTextEdit* EditOf(QWidget* w)
{
    return static_cast<QPlainTextEdit*>(w);
}

// The lines of the memo's text: the pieces between line breaks, where a last piece that is empty
// (the text ends with a line break, or is empty) is no line, as in the class library. Lines added
// by code end with a line break.
class MemoLines : public TStrings {
public:
    explicit MemoLines(TMemo* owner) : owner_(owner) {}

    int Count() const override
    {
        const int blocks = Doc()->blockCount();
        return LastLineOpen() ? blocks : blocks - 1;
    }

    void Clear() override { Edit()->clear(); }

protected:
    std::string Get(int index) const override { return S(Doc()->findBlockByNumber(index).text()); }

    void Put(int index, const std::string& s) override
    {
        QTextCursor cursor(Doc()->findBlockByNumber(index));
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        cursor.insertText(Q(s));
    }

    void InsertItem(int index, const std::string& s) override
    {
        if (index < Count()) {
            QTextCursor(Doc()->findBlockByNumber(index)).insertText(Q(s) + '\n');
            return;
        }
        const QString line = (LastLineOpen() ? QStringLiteral("\n") : QString()) + Q(s) + '\n';
        // Within one edit block the cursor's place on screen is not worked out, which would lay
        // the line out at once; the edit lays out what it shows itself.
        QTextCursor cursor(Doc());
        cursor.beginEditBlock();
        cursor.setPosition(Doc()->characterCount() - 1);  // the end
        cursor.insertText(line);
        cursor.endEditBlock();
    }

    void DeleteItem(int index) override
    {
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
    // The last line has no line break after it (the last block holds text).
    bool LastLineOpen() const { return Doc()->lastBlock().length() > 1; }
    QPlainTextEdit* Edit() const { return EditOf(owner_->Widget()); }
    QTextDocument* Doc() const { return Edit()->document(); }
    TMemo* owner_;
};

} // namespace

TMemo::TMemo(TComponent* owner) : TWinControl(owner)
{
    auto* edit = new QPlainTextEdit;
    edit->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(edit, &QPlainTextEdit::textChanged, [this] { Guarded([this] { Change(); }); });
    SetColor(clWindow);
    Attach(edit);
    lines_ = std::make_unique<MemoLines>(this);
}

TMemo::~TMemo() = default;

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

void TMemo::Change()
{
    if (OnChange)
        OnChange(this);
}

} // namespace ui
