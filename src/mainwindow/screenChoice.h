#pragma once

#include "platform/ui/screenNames.h"

#include <QDate>
#include <QString>

#include <functional>

// Which entry or computation screen a confinement opens: chosen by tab, client, patient type
// and the admission date. Plain rules; the main window looks the values up and shows the screen.
namespace screenChoice {

// The tabs of the main window, as ssTabMed numbers them.
enum Tab : int { TabConfined = 0, TabOutPatient = 1, TabDischarged = 2, TabComputed = 3, TabPosted = 4 };

// The day the dated benefit schedule begins: admissions before it belong to the earliest rules.
inline const QDate DatedScheduleStart{2009, 4, 5};

// The "ERROR : " message of a confinement whose admission date is not found.
QString missingAdmissionDateMessage(const QString &idNum);

// ---- Data entry ----------------------------------------------------------------------------

enum class EntryScreen { None, EntryACR, Entry, OldEntry, Direct };

struct EntryRequest
{
    QString client;
    int tab = TabConfined;
    bool directFiler = false; // optPT(2) of list R
    QString idNum;            // the selected confinement number, as the list holds it
};

struct EntryChoice
{
    EntryScreen screen = EntryScreen::None;
    QString error; // "ERROR : ..." when a screen was due but cannot be chosen
};

// Whether Data Entry acts on the tab: client ZQ on tabs 0, 1, 3 and 4, every other client on 3 and 4.
bool dataEntryActsOn(const QString &client, int tab);
// The screen of an admission date: on or after the case-rate date the case-rate entry, else on
// or after the forms date the forms entry, else the oldest.
EntryScreen entryScreenFor(const QDate &admission, const QDate &formsDate, const QDate &acrDate);
// The whole command: nothing on a tab it does not serve or without a selection; list R with
// "Direct Filer" the direct filing; otherwise the date rule. admissionDateOf gives the
// "MM/dd/yyyy" text of a number ("" when none) and is asked only when the date decides.
EntryChoice chooseEntry(const EntryRequest &request, const std::function<QString(const QString &)> &admissionDateOf,
                        const QDate &formsDate, const QDate &acrDate);
// The registered name of the screen; empty for None.
screens::Name screenName(EntryScreen screen);

// ---- Automatic computation -----------------------------------------------------------------

enum class Generation { Earliest, DatedSchedule, CaseRates };
enum class ComputationScreen {
    None,
    MedComputation,
    MedComputationOP,
    MedComputationNew,
    MedComputationOPNew,
    MedComputationACR,
    MedComputationOPACR
};

Generation generationFor(const QDate &admission, const QDate &acrDate);
ComputationScreen computationScreen(Generation generation, bool outPatient);

struct ComputationRequest
{
    QString client;
    int tab = TabConfined;
    int computedPatientType = -1; // list N: 0 "I.P.", 1 "O.P", -1 neither chosen
    QString idNum;                // the selected confinement number
    QString listHospNum;          // tabs 2 and 3: the hospital number the list shows for the row
};

struct ComputationLookups
{
    std::function<QString(const QString &idNum)> admissionDate; // "MM/dd/yyyy" or ""
    // Days used in the year (the OWWA count when owwa is true).
    std::function<int(const QString &hospNum, bool owwa)> confinementDays;
    std::function<QString(const QString &idNum)> erFlag; // "W/ ER" or ""
    // The hospital number of a confinement number (tabs 0 and 1).
    std::function<QString(const QString &idNum)> hospNumOf;
};

struct ComputationChoice
{
    ComputationScreen screen = ComputationScreen::None;
    bool setsWorkingNumber = false; // the number becomes the window's working confinement number
    bool removesRowOnSave = false;  // a saved computation takes the row out of its list
    QString warning;                // the 45-day warning shown instead of a screen
    QString error;                  // "ERROR : ..." when the admission date is not found
};

inline const QString WarningTitle = QStringLiteral("Warning");
ComputationChoice chooseComputation(const ComputationRequest &request, const ComputationLookups &lookups,
                                    const QDate &acrDate);
// The registered name of the screen; empty for None.
screens::Name screenName(ComputationScreen screen);

} // namespace screenChoice
