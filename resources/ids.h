// Control and command ids, named once, grouped by the dialog or menu that uses them.
#pragma once

// The calculator window RAVEDUD. Keypad buttons are the key codes of their keys.
namespace CalcIds {
inline constexpr int Label = 26;   // "Rivodu Dovoru"
inline constexpr int Display = 27; // the calculator display
} // namespace CalcIds

// Commands of the menu RAVEDUD.
namespace Cmd {
inline constexpr int LoanPayments = 1350;
inline constexpr int NumberConversions = 1352;
inline constexpr int Temperature = 1353;
inline constexpr int Metric = 1354;
inline constexpr int Depreciation = 1356;
inline constexpr int CompoundInterest = 1357;
inline constexpr int FutureValue = 1358;
inline constexpr int Exit = 24340;

inline constexpr int DirectoryStuff = 3500;
inline constexpr int FileLocater = 1370;
inline constexpr int RadeRevurIdized = 1371;

inline constexpr int FirstLaunch = 1100; // 1100 to 1131, without 1118
inline constexpr int LastLaunch = 1131;

inline constexpr int AddApplication = 1360;
inline constexpr int DeleteApplication = 1361;
inline constexpr int UserAppSeparator = 2500;
inline constexpr int FirstUserApp = 2501; // 2501 to 2510
inline constexpr int LastUserApp = 2510;

inline constexpr int FirstScheme = 1140; // 1140 to 1151
inline constexpr int LastScheme = 1151;
inline constexpr int AlwaysOnTop = 1359;
inline constexpr int OpenMinimized = 1362;

inline constexpr int HelpContents = 4000;
inline constexpr int HelpDirectoryStuff = 4001;
inline constexpr int HelpFileLocater = 4002;
inline constexpr int HelpRadeRevurIdized = 4003;
inline constexpr int About = 1349;
} // namespace Cmd

// The About box ABOUT.
namespace AboutIds {
inline constexpr int Notice = 41;
inline constexpr int MakerLine1 = 42;
inline constexpr int MakerLine2 = 43;
inline constexpr int ProductName = 6;
inline constexpr int Version = 15;
} // namespace AboutIds

// The string table.
namespace Str {
inline constexpr int ProductName = 2;
inline constexpr int Notice = 3;
inline constexpr int MakerLine1 = 4;
inline constexpr int MakerLine2 = 5;
inline constexpr int CalcLabel = 12;
inline constexpr int Version = 13;
} // namespace Str

// The user-application dialogs ADDITEM and DELBOX.
namespace AddItemIds {
inline constexpr int Title = 1641;
inline constexpr int Command = 1642;
inline constexpr int Directory = 1643;
} // namespace AddItemIds

namespace DelBoxIds {
inline constexpr int Titles = 1644;
} // namespace DelBoxIds

// The financial modules LOANPAYMENT, COMPOUND, FUTURE and DEPREC.
namespace FinanceIds {
inline constexpr int TakeB = 98; // "&B >>", "&D >>"
inline constexpr int TakeR = 82; // "&R >>"
inline constexpr int TakeT = 84; // "&T >>", "&Y >>"
inline constexpr int TakeO = 79; // "&O >>"
inline constexpr int Go = 71;    // "&GO"
inline constexpr int Clear = 1407;
inline constexpr int Field1 = 1402; // principal, balance, deposit
inline constexpr int Field2 = 1403; // rate
inline constexpr int Field3 = 1404; // term, years
inline constexpr int Result = 1405; // payment, ending balance, future value
inline constexpr int CostsField = 1410;
inline constexpr int RateField = 1411;
inline constexpr int Annual = 1635;
inline constexpr int SemiAnnual = 1636;
inline constexpr int Quarterly = 1637;
inline constexpr int Monthly = 1638;
inline constexpr int Daily = 1639;
inline constexpr int Continuous = 1640;
inline constexpr int DeprecTakeValue = 1633;
inline constexpr int DeprecTakeYears = 1634;
inline constexpr int DeprecValue = 1428;
inline constexpr int DeprecYears = 1629;
inline constexpr int Schedule = 1427;
inline constexpr int StraightLine = 1630;
inline constexpr int DoubleDeclining = 1631;
inline constexpr int SumOfDigits = 1632;
} // namespace FinanceIds

// The converters CONVERT, TEMPER and METRIC.
namespace ConvertIds {
inline constexpr int Decimal = 1412;
inline constexpr int Hex = 1413;
inline constexpr int Binary = 1414;
inline constexpr int Octal = 1415;
inline constexpr int Clear = 1407;
inline constexpr int Convert = 1416;
inline constexpr int FromDecimal = 1417;
inline constexpr int FromHex = 1418;
inline constexpr int FromBinary = 1419;
inline constexpr int FromOctal = 1420;
inline constexpr int Fahrenheit = 1421;
inline constexpr int Celsius = 1422;
inline constexpr int ToFahrenheit = 1423;
inline constexpr int ToCelsius = 1424;
inline constexpr int TakeFahrenheit = 1425;
inline constexpr int TakeCelsius = 1426;
inline constexpr int MetricNumber = 1522;
inline constexpr int StandardNumber = 1523;
} // namespace ConvertIds

// File maintenance TCDIR.
namespace DirIds {
inline constexpr int Files = 3501;
inline constexpr int Delete = 3502;
inline constexpr int Copy = 3503;
inline constexpr int Rename = 3504;
inline constexpr int MakeDir = 3506;
inline constexpr int RemoveDir = 3507;
inline constexpr int Path = 3510;
} // namespace DirIds

// File locater TCFIND.
namespace FindIds {
inline constexpr int Drives = 3800;
inline constexpr int Results = 3801;
inline constexpr int FileSpec = 3802;
inline constexpr int Total = 3803;
} // namespace FindIds

// Rade Revur Idized TCBAK.
namespace BackupIds {
inline constexpr int Sources = 3600;
inline constexpr int Targets = 3601;
inline constexpr int Scripts = 3602;
inline constexpr int Create = 3603;
inline constexpr int Open = 3604;
inline constexpr int Add = 3605;
inline constexpr int Remove = 3607;
inline constexpr int Save = 3609;
inline constexpr int SourceFile = 3610;
inline constexpr int TargetPath = 3611;
inline constexpr int Files = 3612;
inline constexpr int Backup = 3613;
inline constexpr int Restore = 3614;
inline constexpr int RemoveScript = 3617;
inline constexpr int Help = 998;
} // namespace BackupIds
