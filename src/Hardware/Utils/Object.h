#pragma once
// The common root of the objects the runtime's containers hold. An owning container frees its
// items through this virtual destructor; reference-counted objects derive from it too.

namespace Zelmar {

class TObject {
public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;
};

} // namespace Zelmar
