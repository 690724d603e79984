#pragma once
// A text box's document takes U+2028, U+2029, U+FDD0 and U+FDD1 for line breaks or frame
// marks. The box keeps each as a stand-in that no text holds, so that it stays one
// character of the text; everything that gives text out gives them back.

#include <QString>

namespace tarvane {

// The character of the text that a character of the box's document stands for.
char16_t TextCharacterOf(char16_t documentCharacter);

// Text going into the document: the characters it cannot hold become their stand-ins.
void PutStandIns(QString &text);

// Document text with its paragraph separators written as `lineBreak` and the stand-ins
// given back as the characters they stand for.
QString WithLineBreaks(QString raw, const QString &lineBreak);

// The same in place for the line break '\n': n characters of document text become text.
void ToTextInPlace(QChar *chars, qsizetype n);

} // namespace tarvane
