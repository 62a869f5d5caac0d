#include "database/demodata.h"

#include "database/demo/demo.h"
#include "platform/db/connection.h"

namespace database {

bool isEmpty(db::Connection &cn)
{
    return demo::isEmpty(cn);
}

void fillDemoData(db::Connection &cn, const std::function<QString(const QString &)> &encipher)
{
    demo::fillFoundation(cn, encipher);
    demo::fillClaims(cn);
    demo::fillClaimForm(cn);
    demo::fillConfinement(cn);
    demo::fillEntry(cn);
    demo::fillReference(cn);
    demo::fillComputation(cn);
    demo::fillSlashing(cn);
    demo::fillTransmittal(cn);
    demo::fillPayments(cn);
    demo::fillReports(cn);
    demo::fillReportWindow(cn);
    demo::fillMandatory(cn);
    demo::fillDirectFiling(cn);
    demo::fillOlderEntries(cn);
    demo::fillOlderComputations(cn);
}

} // namespace database
