/*
 * Keeps the single OperationsRequest, created on first use.
 */
#include "reports/operationsrequest.h"

namespace reports {

OperationsRequest &OperationsRequest::instance()
{
    static OperationsRequest shared;
    return shared;
}

} // namespace reports
