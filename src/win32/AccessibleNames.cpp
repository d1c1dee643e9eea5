#include "win32/AccessibleNames.h"

namespace rivalkit::win32 {

AccessibleNames::AccessibleNames() {
  IAccPropServices* services = nullptr;
  if (SUCCEEDED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                 IID_IAccPropServices, reinterpret_cast<void**>(&services)))) {
    services_.reset(services);
  }
}

void AccessibleNames::Set(HWND control, const std::wstring& name) {
  // Without the service (no accessibility support installed) the names are left out.
  if (!services_) return;
  services_->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                            PROPID_ACC_NAME, name.c_str());
}

}  // namespace rivalkit::win32
