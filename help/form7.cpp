/*
 * A resizable dialog that shows, in one unwrapped text box, a dump of the translator's tables for
 * a given state and text-modified flag. ShowTranslatorTables builds it, loads the dump and runs it
 * modally.
 */
#include "form7.h"

#include <QPlainTextEdit>

#include "layout.h"
#include "modal.h"
#include "tables_dump.h"
#include "text_files.h"

namespace tavolux::help {

using shell::TwipsToPixels;

Form7::Form7(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form7"));
    setWindowTitle(QStringLiteral("Form7"));
    resize(TwipsToPixels(11625), TwipsToPixels(8490));

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(11.25);
    Text1->setFont(font);
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setGeometry(TwipsToPixels(120, 120, 11295, 8175));
}

// The text box keeps its margins, also in a window held to a small screen.
void Form7::resizeEvent(QResizeEvent* event) {
    // 330 and 315 are the window's size less the box's in the constructor (11625 − 11295 and 8490
    // − 8175), so the right and bottom margins stay 210 and 195 twips.
    Text1->setGeometry(TwipsToPixels(120), TwipsToPixels(120), width() - TwipsToPixels(330),
                       height() - TwipsToPixels(315));
    QDialog::resizeEvent(event);
}

void Form7::Form7_Form_Load(const TranslatorState& state, int flagTestoModificato) {
    const std::string dump = DumpTranslatorTables(state, flagTestoModificato);
    // The dump is appended to whatever the box already holds, and its bytes are decoded as UTF-8
    // using their explicit length.
    Text1->setPlainText(
        Text1->toPlainText() +
        shell::ToPaneText(QString::fromUtf8(dump.data(), static_cast<qsizetype>(dump.size()))));
}

void ShowTranslatorTables(QWidget* parent, const TranslatorState& state, int flagTestoModificato) {
    Form7 form(parent);
    form.Form7_Form_Load(state, flagTestoModificato);
    shell::RunModal(form);
}

}  // namespace tavolux::help
