#include "Configurator/Catalogue/Masking.h"

#include "Configurator/Editors/EditorsForm.h"
#include "Configurator/Editors/EditorsList.h"
#include "Configurator/Extended/EditorsText.h"
#include "Configurator/Catalogue/HeadlessPages.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace Zelmar {

namespace {

class TMasker {
public:
  explicit TMasker(std::vector<std::uint8_t>& AImage) : FImage(AImage) {}

  // Found by the editors' kinds rather than by name, so that such a field added to a page later
  // is masked too.
  void Mask(TEditor& AEditor) {
    if (auto* List = dynamic_cast<TEditorsList*>(&AEditor)) {
      for (int i = 0; i < List->Editors().Count(); ++i)
        Mask(List->Editors().Item(i));
    } else if (auto* Key = dynamic_cast<TEditorCodeiButton*>(&AEditor)) {
      const auto Accessor = Key->CreateAccessor();
      Zero(Key->Address(),
           static_cast<std::size_t>(dynamic_cast<TAccessorStringBCD&>(*Accessor).Size));
    } else if (auto* Phone = dynamic_cast<TEditorPhoneNumber*>(&AEditor)) {
      Digits(Phone->Address(), Phone->MaxSize(), "+*#,");
    } else if (auto* Code = dynamic_cast<TEditorPassword*>(&AEditor)) {
      Digits(Code->Address(), Code->MaxSize(), ""); // the access code and the VALET code
    }
  }

private:
  std::uint8_t* Field(TAddress AAddress, std::size_t ASize) {
    if (AAddress + ASize > kConfigSize) throw std::logic_error("masked field outside the image");
    return FImage.data() + AAddress;
  }
  void Zero(TAddress AAddress, std::size_t ASize) {
    std::uint8_t* Bytes = Field(AAddress, ASize);
    std::fill(Bytes, Bytes + ASize, 0);
  }
  // Past the terminating zero too: a unit may have left an older, longer text there.
  void Digits(TAddress AAddress, std::size_t ASize, std::string_view AKept) {
    std::uint8_t* Bytes = Field(AAddress, ASize);
    for (std::uint8_t* Byte = Bytes; Byte != Bytes + ASize; ++Byte)
      if (*Byte != 0 && AKept.find(static_cast<char>(*Byte)) == std::string_view::npos) *Byte = '0';
  }

  std::vector<std::uint8_t>& FImage;
};

} // namespace

std::vector<std::uint8_t> MaskPrivateSettings(const std::vector<std::uint8_t>& AImage) {
  if (AImage.size() < kConfigSize) throw std::invalid_argument("configuration image too short");
  std::vector<std::uint8_t> Result = AImage;
  THeadlessPages Pages; // only for where the fields lie: the pages' image is not used
  TMasker Masker(Result);
  for (const auto& Form : Pages.Configurator.Forms())
    for (int i = 0; i < Form->Editors().Editors().Count(); ++i)
      Masker.Mask(Form->Editors().Editors().Item(i));
  return Result;
}

} // namespace Zelmar
