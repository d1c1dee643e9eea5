#include "win32/FlagButton.h"

#include <memory>
#include <vector>

namespace rivalkit::win32 {

namespace {

constexpr wchar_t kClassName[] = L"RivalkitFlagButton";

struct ButtonState {
  window::FlagPicture picture;
  bool hot = false;
  bool pressed = false;
  bool inside = false;
};

ButtonState* StateOf(HWND hwnd) {
  return reinterpret_cast<ButtonState*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

void DrawPicture(HDC dc, const window::FlagPicture& picture, int left, int top) {
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  const uint32_t faceRgb =
      (uint32_t{GetRValue(face)} << 16) | (uint32_t{GetGValue(face)} << 8) | GetBValue(face);
  std::vector<uint32_t> pixels(picture.pixels.begin(), picture.pixels.end());
  for (uint32_t& pixel : pixels) {
    if (pixel == picture.SeeThrough()) pixel = faceRgb;
  }
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = window::FlagPicture::kWidth;
  info.bmiHeader.biHeight = -window::FlagPicture::kHeight;  // rows from the top
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  SetDIBitsToDevice(dc, left, top, window::FlagPicture::kWidth, window::FlagPicture::kHeight, 0, 0,
                    0, window::FlagPicture::kHeight, pixels.data(), &info, DIB_RGB_COLORS);
}

void Paint(HWND hwnd, const ButtonState& state) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(hwnd, &paint);
  RECT box;
  GetClientRect(hwnd, &box);
  FillRect(dc, &box, GetSysColorBrush(COLOR_BTNFACE));
  const bool down = state.pressed && state.inside;
  if (down) {
    DrawEdge(dc, &box, BDR_SUNKENOUTER, BF_RECT);
  } else if (state.hot) {
    DrawEdge(dc, &box, BDR_RAISEDINNER, BF_RECT);
  }
  const int shift = down ? 1 : 0;
  DrawPicture(dc, state.picture, (box.right - window::FlagPicture::kWidth) / 2 + shift,
              (box.bottom - window::FlagPicture::kHeight) / 2 + shift);
  EndPaint(hwnd, &paint);
}

bool Inside(HWND hwnd, LPARAM lParam) {
  RECT box;
  GetClientRect(hwnd, &box);
  const POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
  return PtInRect(&box, point) != FALSE;
}

LRESULT CALLBACK FlagButtonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  ButtonState* state = StateOf(hwnd);
  switch (message) {
    case WM_NCCREATE: {
      const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
      auto owned = std::make_unique<ButtonState>();
      owned->picture = *static_cast<const window::FlagPicture*>(create->lpCreateParams);
      SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(owned.release()));
      break;
    }
    case WM_NCDESTROY:
      delete state;
      SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
      break;
    case WM_PAINT:
      if (state) Paint(hwnd, *state);
      return 0;
    case WM_MOUSEMOVE:
      if (state && !state->hot) {
        state->hot = true;
        TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, hwnd, 0};
        TrackMouseEvent(&track);
        InvalidateRect(hwnd, nullptr, TRUE);
      }
      if (state && state->pressed && state->inside != Inside(hwnd, lParam)) {
        state->inside = !state->inside;
        InvalidateRect(hwnd, nullptr, TRUE);
      }
      return 0;
    case WM_MOUSELEAVE:
      if (state) {
        state->hot = false;
        InvalidateRect(hwnd, nullptr, TRUE);
      }
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      if (state) {
        state->pressed = true;
        state->inside = true;
        SetCapture(hwnd);
        InvalidateRect(hwnd, nullptr, TRUE);
      }
      return 0;
    case WM_LBUTTONUP:
      if (state && state->pressed) {
        const bool click = Inside(hwnd, lParam);
        state->pressed = false;
        ReleaseCapture();
        InvalidateRect(hwnd, nullptr, TRUE);
        if (click) {
          SendMessageW(GetParent(hwnd), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(hwnd), BN_CLICKED),
                       reinterpret_cast<LPARAM>(hwnd));
        }
      }
      return 0;
    case WM_CAPTURECHANGED:
      if (state && state->pressed) {
        state->pressed = false;
        InvalidateRect(hwnd, nullptr, TRUE);
      }
      return 0;
    default:
      break;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace

HWND CreateFlagButton(HWND parent, int id, const RECT& place, const window::FlagPicture& picture) {
  static const ATOM registered = [] {
    WNDCLASSW windowClass{};
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = FlagButtonProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kClassName;
    return RegisterClassW(&windowClass);
  }();
  (void)registered;
  return CreateWindowExW(0, kClassName, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, place.left,
                         place.top, place.right - place.left, place.bottom - place.top, parent,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                         GetModuleHandleW(nullptr), const_cast<window::FlagPicture*>(&picture));
}

}  // namespace rivalkit::win32
