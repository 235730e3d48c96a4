// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A desk calculator with a paper tape: the four operations, percent, sign,
// clear, clear entry, a memory, two decimals on the tape and in results.
// The engine holds the arithmetic and knows no widgets; the dialog maps
// buttons and keys onto it.

#include <QDialog>
#include <QLocale>
#include <QString>
#include <QStringList>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace pellatra {

class DeskCalculatorEngine {
public:
    enum class Key {
        Digit0,
        Digit1,
        Digit2,
        Digit3,
        Digit4,
        Digit5,
        Digit6,
        Digit7,
        Digit8,
        Digit9,
        Point,
        Add,
        Subtract,
        Multiply,
        Divide,
        Equals,
        Percent,
        Sign,
        Clear,
        ClearEntry,
        Backspace,
        MemoryClear,
        MemoryRecall,
        MemoryAdd,
        MemorySubtract,
    };

    explicit DeskCalculatorEngine(const QLocale& locale = QLocale());

    void press(Key key);

    // What the display shows: the entry as typed, a result with two
    // decimals, or "Error".
    QString display() const;
    // The paper tape, oldest line first: each operand with the key that
    // followed it, each result marked with an asterisk as an adding
    // machine prints a total.
    const QStringList& tape() const { return m_tape; }
    double memory() const { return m_memory; }
    bool hasMemory() const { return m_memory != 0.0; }
    bool hasError() const { return m_error; }
    // The number the next operation would use.
    double currentValue() const;

    // The tape and display form of an amount: two decimals, the locale's
    // separators.
    QString amountText(double value) const;

private:
    enum class Op { None, Add, Subtract, Multiply, Divide };

    void digit(QChar c);
    void point();
    void operation(Op op);
    void equals();
    void percent();
    void finishEntry();
    void clearAll();
    void fail();
    bool apply(double a, Op op, double b, double& result) const;
    void print(double amount, const QString& symbol);
    static QString symbolOf(Op op);

    QLocale m_locale;
    QString m_entry; // digits as typed, '.' as the point, '-' in front
    bool m_entering = false;
    bool m_haveOperand = true; // something new stands for the next operation
    double m_value = 0.0;      // shown when not entering
    double m_accumulator = 0.0;
    Op m_pending = Op::None;
    double m_memory = 0.0;
    bool m_error = false;
    QStringList m_tape;
};

class DeskCalculator : public QDialog {
    Q_OBJECT
public:
    static constexpr int kWidth = 400;
    static constexpr int kHeight = 250;

    explicit DeskCalculator(QWidget* parent = nullptr, const QLocale& locale = QLocale());

    const DeskCalculatorEngine& engine() const { return m_engine; }
    void press(DeskCalculatorEngine::Key key);

    // Places the window in the middle of the screen it opens on.
    void centreOnScreen();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void refresh();

    DeskCalculatorEngine m_engine;
    QLineEdit* m_display = nullptr;
    QLabel* m_memoryMark = nullptr;
    QListWidget* m_tape = nullptr;
};

} // namespace pellatra
