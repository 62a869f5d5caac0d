#pragma once

#include "platform/report/engine.h"

#include <memory>

// The claim form being filled and shown: one report shared by the claim-form printing, the
// blank-form printing and the Claim Form 2 window; closing any report window releases it.
namespace report::form2 {

std::shared_ptr<report::Report> &report();
void release();

} // namespace report::form2
