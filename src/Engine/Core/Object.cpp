/*
 * Gives every object its own life block, marked dead upon its destruction.
 */
#include "Engine/Core/Object.h"

namespace Engine {

Object::Object() : life(std::make_shared<Detail::ObjectLife>()) {}

Object::Object(const Object&) : Object() {}

Object::~Object() { life->alive = false; }

}  // namespace Engine
