/*
 * Keeps the run's single voucher, created on first use.
 */
#include "reports/pettycashvoucher.h"

namespace reports {

PettyCashVoucher &pettyCashVoucher()
{
    static PettyCashVoucher voucher;
    return voucher;
}

} // namespace reports
