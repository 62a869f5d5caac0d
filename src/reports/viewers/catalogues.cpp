/*
 * Assembles the report catalogue of frmView by passing one catalogue through a series of
 * functions, each adding the reports of its subject.
 */
#include "reports/viewers/frmView.h"
#include "reports/viewers/frmView2.h"
#include "reports/viewers/frmView3.h"

// Where the catalogue issues add each viewer's report numbers: one call per catalogue
// file, e.g. addClaimDocumentReports(catalogue).
namespace reports {

// These functions are declared here, not in a header, so a definition whose signature differs
// shows up only when linking.
void addClaimDocumentReports(Catalogue<frmView> &catalogue);
void addStatementReports(Catalogue<frmView> &catalogue);
void addTransmittalReports(Catalogue<frmView> &catalogue);
void addPaymentReports(Catalogue<frmView> &catalogue);
void addMandatoryReports(Catalogue<frmView> &catalogue);
void addReceivableReports(Catalogue<frmView> &catalogue);
void addLogbookReports(Catalogue<frmView> &catalogue);
void addCensusReports(Catalogue<frmView> &catalogue);

// Catalogue::add replaces an existing entry, so if two groups used the same number, the later call
// would win.
void addMainViewerEntries(Catalogue<frmView> &catalogue)
{
    addClaimDocumentReports(catalogue);
    addStatementReports(catalogue);
    addTransmittalReports(catalogue);
    addPaymentReports(catalogue);
    addMandatoryReports(catalogue);
    addReceivableReports(catalogue);
    addLogbookReports(catalogue);
    addCensusReports(catalogue);
}

} // namespace reports
