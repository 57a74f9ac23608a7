/*
 * One running total, shared by every charge, grows when a charge fits the budget and shrinks when
 * that charge is destroyed.
 */
#include "platform/SampleCharge.h"

namespace platform {
namespace {

uint64_t charged = 0;

}  // namespace

uint64_t sampleBudgetBytes = DefaultSampleBudgetBytes;

SampleCharge::SampleCharge(uint64_t bytes) {
    // Compared without adding bytes to the total, so the sum can never overflow.
    if (bytes > sampleBudgetBytes || charged > sampleBudgetBytes - bytes) return;
    bytes_ = bytes;
    held_ = true;
    charged += bytes;
}

SampleCharge::~SampleCharge() { charged -= bytes_; }

uint64_t SampleCharge::total() { return charged; }

}  // namespace platform
