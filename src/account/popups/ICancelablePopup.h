#pragma once
namespace account {

// A popup that a cancel request can close, as its own close or OK would.
class ICancelablePopup {
 public:
  virtual ~ICancelablePopup() = default;
  virtual void Cancel() = 0;
};

}  // namespace account
