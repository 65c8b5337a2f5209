/*
 * Finds the text on its own object at Start and rewrites it every frame from the public amount, so
 * changing that field is enough to change the label.
 */
#include "Interface/Components/Value.h"

#include "Economy/Stats/MoneyString.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Text/TextUtil.h"

namespace Ondara {

std::string Value::TextFor(double amount) {
    return Engine::Text::Concat({"<sprite=0> +", MoneyString::Instance().MoneyJustString(amount, 1)});
}

void Value::Start() { valueText = gameObject()->GetComponent<Engine::UIText>(); }

void Value::Update() {
    if (Engine::UIText* text = valueText.Get()) text->text = TextFor(value);
}

}  // namespace Ondara
