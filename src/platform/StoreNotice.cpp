#include "platform/StoreNotice.h"

namespace rivalkit {

std::optional<StoreNotice> StoreNoticeFor(const StoreFacts& facts) {
  // First: with another account, every other notice speaks of the wrong account's files.
  if (facts.otherAccount) {
    return StoreNotice{
        StoreNotice::Kind::OtherAccount, {}, facts.otherAccount->first, facts.otherAccount->second};
  }
  if (facts.virtualized && facts.gameRunsAsAdministrator) {
    return StoreNotice{
        StoreNotice::Kind::GameRunsAsAdministrator, *facts.gameRunsAsAdministrator, {}, {}};
  }
  if (facts.elevated && facts.storeCopies && facts.storeInForce) {
    return StoreNotice{StoreNotice::Kind::ElevatedBesideStoreCopies, *facts.storeCopies, {}, {}};
  }
  if (facts.virtualized && facts.copiesDiffer) {
    return StoreNotice{
        StoreNotice::Kind::CopiesDifferFromTheGameFolder, *facts.copiesDiffer, {}, {}};
  }
  return std::nullopt;
}

#ifndef _WIN32
// Nothing is virtualized here, not even under Wine.
StoreFacts StoreFactsOf(const std::filesystem::path&) {
  return {};
}
#endif

}  // namespace rivalkit
