#pragma once

#include <QList>
#include <QObject>
#include <QQmlEngine>

// The numbers the two number lessons work with. Digits are listed most significant first, one
// per place value 128 ... 1. A worked subtraction lists, per place value, whether it is ON and
// what is still left to convert when it is reached.
class LessonContent : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Binary to decimal: the number read on pages 3 and 4 (21) and the question of page 5 (42).
    Q_PROPERTY(QList<int> readingExample MEMBER m_readingExample CONSTANT)
    Q_PROPERTY(QList<int> readingQuestion MEMBER m_readingQuestion CONSTANT)
    // Decimal to binary: the two worked examples (42 and 13) and the question of page 5 (77).
    Q_PROPERTY(QList<int> placeValues MEMBER m_placeValues CONSTANT)
    Q_PROPERTY(QList<bool> example42OnFlags MEMBER m_example42OnFlags CONSTANT)
    Q_PROPERTY(QList<int> example42Remainders MEMBER m_example42Remainders CONSTANT)
    Q_PROPERTY(QList<bool> example13OnFlags MEMBER m_example13OnFlags CONSTANT)
    Q_PROPERTY(QList<int> example13Remainders MEMBER m_example13Remainders CONSTANT)
    Q_PROPERTY(QList<int> subtractionQuestion MEMBER m_subtractionQuestion CONSTANT)

public:
    using QObject::QObject;

private:
    QList<int> m_readingExample{0, 0, 0, 1, 0, 1, 0, 1};
    QList<int> m_readingQuestion{0, 0, 1, 0, 1, 0, 1, 0};
    QList<int> m_placeValues{128, 64, 32, 16, 8, 4, 2, 1};
    QList<bool> m_example42OnFlags{false, false, true, false, true, false, true, false};
    QList<int> m_example42Remainders{42, 42, 42, 10, 10, 2, 2, 0};
    QList<bool> m_example13OnFlags{false, false, false, false, true, true, false, true};
    QList<int> m_example13Remainders{13, 13, 13, 13, 13, 5, 1, 1};
    QList<int> m_subtractionQuestion{0, 1, 0, 0, 1, 1, 0, 1};
};
