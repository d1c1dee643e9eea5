#include "platform/Failure.h"

#include <exception>
#include <new>

#include "platform/FileTooLarge.h"
#include "platform/GameFileLink.h"
#include "platform/ProfileWriteError.h"
#include "platform/UnreadableGameFile.h"

namespace rivalkit {

Failure FailureOf(const ProfileWriteError& error) {
  Failure failure;
  failure.kind = Failure::Kind::WriteRefused;
  failure.text = error.what();
  failure.refusal = error.Refusal();
  failure.place = error.Where();
  return failure;
}

Failure CurrentFailure() {
  Failure failure;
  try {
    throw;
  } catch (const ProfileWriteError& error) {
    return FailureOf(error);
  } catch (const FileTooLarge& tooLarge) {
    failure.kind = Failure::Kind::TooLarge;
    failure.text = tooLarge.what();
    failure.file = tooLarge.Path();
    failure.place = tooLarge.Place();
    failure.size = tooLarge.Size();
  } catch (const RefusedLink& link) {
    failure.kind = Failure::Kind::Link;
    failure.text = link.what();
    failure.file = link.Path();
    failure.place = link.Place();
    failure.leadsTo = link.LeadsTo();
  } catch (const UnreadableGameFile& unreadable) {
    failure.kind = Failure::Kind::Unreadable;
    failure.text = unreadable.what();
    failure.file = unreadable.Path();
    failure.place = unreadable.Place();
    failure.read = unreadable.Read();
  } catch (const std::bad_alloc&) {
    failure.kind = Failure::Kind::OutOfMemory;
  } catch (const std::exception& other) {
    failure.text = other.what();
  } catch (...) {
    // Rivalkit raises nothing but standard exceptions; another has nothing to tell.
  }
  return failure;
}

}  // namespace rivalkit
