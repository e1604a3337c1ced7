#pragma once

#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QString>

// The letter lessons read a letter's 8-digit code as a 3-digit case prefix and a 5-digit
// position in the alphabet (1 for A up to 26 for Z).
namespace letters {

// The grey note after a worked letter, two blanks first: "  (6th letter)".
QString positionNote(int position);

} // namespace letters

// One row of the binary-to-text lesson's table of positions: five position digits, the position
// they make and the uppercase letter at that position.
class LetterExample
{
    Q_GADGET
    QML_VALUE_TYPE(letterExample)
    Q_PROPERTY(QList<int> bits MEMBER bits CONSTANT)
    Q_PROPERTY(int pos MEMBER pos CONSTANT)
    Q_PROPERTY(QString letter MEMBER letter CONSTANT)
    Q_PROPERTY(QString note READ note CONSTANT)

public:
    QList<int> bits;
    int pos = 0;
    QString letter;

    QString note() const { return letters::positionNote(pos); }
};

// Built-in content of the binary-to-text lesson.
class BinaryToTextContent : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QList<LetterExample> examples READ examples CONSTANT)

public:
    using QObject::QObject;

    // A, F and Z, in that order.
    static QList<LetterExample> examples();
};

// Built-in content of the text-to-binary lesson: position 10 (the letter J) converted by
// subtraction, one entry per place value 16 ... 1.
class TextToBinaryContent : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QList<int> placeValues READ placeValues CONSTANT)
    Q_PROPERTY(QList<bool> onFlags READ onFlags CONSTANT)
    Q_PROPERTY(QList<int> remainders READ remainders CONSTANT)

public:
    using QObject::QObject;

    static QList<int> placeValues();
    static QList<bool> onFlags();
    // What is still left to convert when each place value is reached.
    static QList<int> remainders();
};
