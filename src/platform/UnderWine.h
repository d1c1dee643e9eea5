#pragma once

namespace rivalkit {

// Whether this Windows program runs under Wine, which virtualizes no file and shows a
// Unix link as the file it leads to.
bool UnderWine();

}  // namespace rivalkit
