// The four-function calculator: key codes in, display text out.
// Operators apply strictly left to right with one pending operator:
//   2 + 3 * 4 = shows 20;   200 + 10 % shows 220;   1 / 0 = shows "Error".
// Every result is rounded to 7 decimals and cut to 16 characters.
// It knows nothing of windows: it talks to one only through a TDisplayPort.
// The operations are virtual because module dialogs replace CalcKey and UpdateDisplay.
#pragma once

#include "engine/display_port.h"

#include <cstdint>

// Key codes; a keypad button's control id is the code of its key.
namespace CalcKeys {
inline constexpr char Sign = ' ';
inline constexpr char Backspace = '<';
inline constexpr char ClearLower = 'c';
inline constexpr char Clear = 'C';
inline constexpr char Percent = '%';
inline constexpr char Point = '.';
inline constexpr char Equals = '=';
inline constexpr char Enter = 13;
} // namespace CalcKeys

// CalcState values.
enum : std::int16_t { CalcReady = 0, CalcEntering = 1, CalcError = 2 };

class TCalcEngine {
  public:
    explicit TCalcEngine(TDisplayPort& display) : Display(display) {}
    virtual ~TCalcEngine() = default;
    TCalcEngine(const TCalcEngine&) = delete;
    TCalcEngine& operator=(const TCalcEngine&) = delete;

    virtual void FlashKey(char key);
    virtual void SetError();
    virtual void SetValue(double value);
    virtual void GetValue(double& value);
    virtual void BeginEntry();
    virtual void AppendKey(char c);
    virtual void CalcKey(char key);
    virtual void Clear();
    virtual void UpdateDisplay();

    std::int16_t CalcState = CalcReady;
    std::int16_t Negative = 0;
    char PendingOp = 0;
    double Accumulator = 0.0;

  protected:
    TDisplayPort& Display;

  private:
    void TakeOverDisplayText();
    void ApplyOperator(char key);
    void Backspace();
};

// The longest entry that typing builds, its point included.
inline constexpr std::size_t kMaxTypedDigits = 15;
// A result is cut to this many characters.
inline constexpr std::size_t kMaxResultDigits = 16;
