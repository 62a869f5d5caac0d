/*
 * Builds the one summary record on the first call and returns that same object for the rest of the
 * run.
 */
#include "reports/mandatory/clsSummary.h"

clsSummary &clsSummary::instance()
{
    static clsSummary summary;
    return summary;
}
