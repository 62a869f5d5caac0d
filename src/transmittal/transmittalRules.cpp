/*
 * Turns the choices of the transmittal screens and the stored counter row into batch letters,
 * subtype codes, clerk messages and transmittal numbers. The letter functions build on one
 * another: tagging falls back on the list letter, which falls back on the option's own letter.
 * Drawing a number works on a copy of the counters and returns that copy with the number, so
 * nothing is stored here. A counter text that is not a whole number ends the draw with an
 * exception.
 */
#include "transmittal/transmittalRules.h"

#include <QRegularExpression>

namespace transmittal {

bool usesCaseTypes(const QString &client)
{
    return client == ZPOF || client == KQJ;
}

int patientTypeCode(int option)
{
    // Option 0 gives 1 and option 3 gives 4; -1 and values above 3 fall back to 1, the same code
    // as option 0.
    return option >= 0 && option <= 3 ? option + 1 : 1;
}

namespace {

QString optionLetter(int batchOption)
{
    // Keep this table in step with batchOptionOfLetter, which reverses it. Option 3, no choice
    // (-1) and unknown values share "O", so -1 comes back from there as 3.
    switch (batchOption) {
    case 0:
        return QStringLiteral("H");
    case 1:
        return QStringLiteral("C"); // "Radio Therapy", as the stored tags read it
    case 2:
        return QStringLiteral("R"); // "Chemo"
    case 4:
        return QStringLiteral("T");
    default:
        return QStringLiteral("O");
    }
}

// A counter as stored: the text of a whole number, no sign, blank or fraction.
qint64 wholeNumber(const QString &value, const char *column)
{
    // Blanks around the digits pass and are trimmed below, so " 37 " reads as 37, while an empty
    // text, "-3" and "3.0" throw.
    static const QRegularExpression digits(QStringLiteral("^\\s*\\d+\\s*$"));
    if (!digits.match(value).hasMatch())
        throw CounterError(QStringLiteral("The transmittal counter %1 holds no whole number (\"%2\").")
                               .arg(QLatin1String(column), value)
                               .toStdString());
    return value.trimmed().toLongLong();
}

} // namespace

QString listBatchLetter(int batchOption, bool directFiling)
{
    return directFiling ? QStringLiteral("D") : optionLetter(batchOption);
}

QString tagBatchLetter(int patientOption, int batchOption, bool directFiling)
{
    // Tested before direct filing: patient option 3 with a direct filing tags "O", where
    // listBatchLetter would answer "D".
    if (patientOption < 0 || patientOption > 2)
        return QStringLiteral("O");
    return listBatchLetter(batchOption, directFiling);
}

int batchOptionOfLetter(const QString &letter)
{
    const QString l = letter.trimmed();
    if (l == QLatin1String("H"))
        return 0;
    if (l == QLatin1String("C"))
        return 1;
    if (l == QLatin1String("R"))
        return 2;
    if (l == QLatin1String("T"))
        return 4;
    // "O", "D", an empty text and lower-case letters all end here.
    return 3;
}

QString sssSubtype(int option, const QString &comboText, const QString &client)
{
    if (usesCaseTypes(client))
        return {};
    if (comboText != QLatin1String("SSS") && comboText != QLatin1String("GSIS"))
        return {};
    switch (option) {
    case 0:
        return QStringLiteral("E");
    case 1:
        return QStringLiteral("P");
    case 2:
        return comboText.trimmed() == QLatin1String("GSIS") ? QStringLiteral("I") : QStringLiteral("S");
    default:
        return {};
    }
}

bool isNumericAdmission(const QString &idNum)
{
    const QString s = idNum.trimmed();
    // Without this test an empty text would pass the loop below unchecked and count as numeric.
    if (s.isEmpty())
        return false;
    for (const QChar c : s)
        if (!c.isDigit())
            return false;
    return true;
}

int patientCount(const QStringList &ids, int patientOption)
{
    int count = 0;
    // Options 1 and 2 split the list between them: "1001" and "1002B" count 1 under either, and 2
    // under other options. A repeated id counts again.
    for (const QString &id : ids) {
        if (patientOption == 1)
            count += isNumericAdmission(id) ? 1 : 0;
        else if (patientOption == 2)
            count += isNumericAdmission(id) ? 0 : 1;
        else
            ++count;
    }
    return count;
}

namespace transmittalRules_impl {

QString changedMeanwhile(const QString &what, const QStringList &ids)
{
    // The caller's words become the subject that "them" and "they" refer to, so they must name the
    // claims in the plural.
    return what +
           QStringLiteral(": another workstation transmitted or changed them since they were listed, and they keep "
                          "their own transmittal.\n\n") +
           ids.join(QStringLiteral(", "));
}

} // namespace transmittalRules_impl

QString leftOutMessage(const QStringList &ids)
{
    return transmittalRules_impl::changedMeanwhile(QStringLiteral("These claims are left out of this transmittal"),
                                                   ids);
}

QString notNumberedMessage(const QStringList &ids)
{
    return transmittalRules_impl::changedMeanwhile(QStringLiteral("These claims get no number"), ids);
}

QString leftOutOfLetterMessage(const QStringList &ids)
{
    return QStringLiteral("These claims are left out of this letter: another workstation took them off this batch "
                          "or changed them since they were listed.\n\n") +
           ids.join(QStringLiteral(", "));
}

QString notDatedMessage(const QStringList &ids)
{
    return QStringLiteral("These claims are not dated: another workstation changed their received date since they "
                          "were listed, and they keep what it stored.\n\n") +
           ids.join(QStringLiteral(", "));
}

QString untagRefusedMessage(const QString &idNum)
{
    return QStringLiteral("The transmittal of claim %1 was changed or taken off on another workstation after you "
                          "opened it. Nothing was taken off.")
        .arg(idNum.trimmed());
}

Draw drawNumber(const Counters &before, const QString &client, int listMode, bool refiled, int serverYear)
{
    // Starts as a full copy, so columns the draw does not touch come back unchanged.
    Draw d{{}, before};
    if (client == ZURKA) {
        // Called for its check alone: a YearNow that is no whole number stops the draw, though the
        // number itself takes serverYear.
        wholeNumber(before.YearNow, "YearNow");
        // Sequence holds the last number given, so it is raised before use: "36" in 2014 gives
        // "2014-37" and stores "37". A new year does not reset it.
        const qint64 next = wholeNumber(before.Sequence, "Sequence") + 1;
        d.number = QStringLiteral("%1-%2").arg(serverYear).arg(next);
        d.after.Sequence = QString::number(next);
        d.after.YearNow = QString::number(serverYear);
        return d;
    }
    // A pointer to member lets the read and the write below address the same column, whichever
    // branch chose it.
    QString Counters::*column = nullptr;
    const char *name = nullptr;
    if (client == VTKRRevised) {
        if (listMode == FeeForService) {
            column = refiled ? &Counters::RefiledNumFFS : &Counters::TransNumFFS;
            name = refiled ? "RefiledNumFFS" : "TransNumFFS";
        } else if (listMode == CaseRate) {
            column = refiled ? &Counters::RefiledNumCaseRate : &Counters::TransNumCaseRate;
            name = refiled ? "RefiledNumCaseRate" : "TransNumCaseRate";
        } else {
            // Other list modes draw nothing: the number stays empty, the counters are unchanged
            // and no counter text is checked.
            return d;
        }
    } else {
        column = refiled ? &Counters::RefiledNum : &Counters::TransNum;
        name = refiled ? "RefiledNum" : "TransNum";
    }
    // This counter is the number to give now and is raised afterwards: "12" gives 12 and leaves
    // "13". Leading zeros are lost, as the text goes through an integer.
    const qint64 value = wholeNumber(before.*column, name);
    d.number = QString::number(value);
    d.after.*column = QString::number(value + 1);
    return d;
}

} // namespace transmittal
