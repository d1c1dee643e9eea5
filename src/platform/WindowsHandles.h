#pragma once

#include <windows.h>

namespace rivalkit {

// Owners of the kernel's handles, each closed the one way its kind is closed.
template <BOOL(WINAPI* close)(HANDLE)>
class OwnedHandle {
 public:
  explicit OwnedHandle(HANDLE handle = INVALID_HANDLE_VALUE) : handle_(handle) {}
  ~OwnedHandle() {
    if (valid()) close(handle_);
  }
  OwnedHandle(const OwnedHandle&) = delete;
  OwnedHandle& operator=(const OwnedHandle&) = delete;
  OwnedHandle(OwnedHandle&& other) noexcept : handle_(other.handle_) {
    other.handle_ = INVALID_HANDLE_VALUE;
  }
  OwnedHandle& operator=(OwnedHandle&& other) noexcept {
    if (this != &other) {
      if (valid()) close(handle_);
      handle_ = other.Release();
    }
    return *this;
  }

  HANDLE get() const { return handle_; }
  // Hands the handle over, to be closed by whoever takes it.
  HANDLE Release() {
    const HANDLE handle = handle_;
    handle_ = INVALID_HANDLE_VALUE;
    return handle;
  }
  bool valid() const { return handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr; }

 private:
  HANDLE handle_;
};

// A file, a folder or a token, from CreateFile or OpenProcessToken.
using KernelHandle = OwnedHandle<::CloseHandle>;
// A search from FindFirstFile.
using FindHandle = OwnedHandle<::FindClose>;

}  // namespace rivalkit
