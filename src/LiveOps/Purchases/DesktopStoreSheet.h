#pragma once

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneSingleton.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UIText.h"
#include "Services/Store/LocalStoreService.h"

namespace Ondara::IAP {

// The desktop store's purchase sheet, as a phone's store slides one up over
// the game: the product, its price, Buy and Cancel.
class DesktopStoreSheet : public Engine::SceneSingleton<DesktopStoreSheet>, public Services::LocalStoreSheetPresenter {
public:
    Engine::Ref<Engine::GameObject> sheet;
    Engine::Ref<Engine::UIText> productText;
    Engine::Ref<Engine::UIText> priceText;
    Engine::Ref<Engine::Image> picture;

    void Present(Services::LocalStoreService& store, const Services::StoreProduct& product) override;
    void Dismiss() override;
    void Answer(bool buy);

    // Builds the sheet on its own canvas and makes it the presenter of the
    // runtime's desktop store, if that is the one in use.
    static DesktopStoreSheet* Build();

protected:
    void OnDestroy() override;

private:
    Services::LocalStoreService* asking = nullptr;
};

}  // namespace Ondara::IAP
