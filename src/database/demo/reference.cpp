#include "database/demo/demo.h"

#include "platform/db/connection.h"

#include <QDate>
#include <QDateTime>

namespace database::demo {

namespace reference_demo {

const QDate scheduleDates[] = {QDate(2009, 4, 5), QDate(2010, 1, 1)};

QVariant day(const QDate &d)
{
    return QDateTime(d, QTime(0, 0));
}

// The dated schedule under the case codes the computations ask for, for the default membership type
// and a second one, with the four O.R. bands of type 1 at every schedule date.
void datedSchedule(db::Connection &cn)
{
    struct Rate
    {
        const char *type, *category;
        int roomAndBoard, drugs, others;
    };
    const Rate rates[] = {{"1", "O", 300, 2700, 1500},  {"1", "I", 400, 4000, 3200}, {"1", "C", 500, 14000, 9500},
                          {"1", "D", 500, 14000, 9500}, {"2", "O", 350, 3000, 1800}, {"2", "I", 450, 4500, 3500}};
    struct Band
    {
        int from, to, rate;
    };
    const Band bands[] = {{0, 30, 1200}, {31, 80, 2400}, {81, 200, 3600}, {201, 500, 4800}};
    for (const QDate &applied : scheduleDates) {
        const int percent = applied.year() == 2009 ? 100 : 110;
        for (const Rate &r : rates)
            cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedNewRates (Type, Category, AppliedDate, RoomAndBoard, "
                                      "Drugs, Others) VALUES (?, ?, ?, ?, ?, ?)"),
                       QVariantList{QString::fromLatin1(r.type), QString::fromLatin1(r.category), day(applied),
                                    r.roomAndBoard * percent / 100, r.drugs * percent / 100, r.others * percent / 100});
        for (const Band &b : bands)
            cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedNewORRates (Type, FromRUV, ToRUV, RUVRate, "
                                      "AppliedDate) VALUES ('1', ?, ?, ?, ?)"),
                       QVariantList{b.from, b.to, b.rate * percent / 100, day(applied)});
    }
}

} // namespace reference_demo

// Demonstration rows of benefit reference data, manual allocation and charge classification.
void fillReference(db::Connection &cn)
{
    reference_demo::datedSchedule(cn);
}

} // namespace database::demo
