/*
 * Keeps one composer pointer per runtime in an extension shared by Of and Set; the composer is not
 * owned here.
 */
#include "Engine/Platform/MailComposer.h"

#include "Engine/Core/Runtime.h"

namespace Engine {

namespace {

struct ComposerSlot {
    MailComposer* composer = nullptr;
};

}  // namespace

MailComposer* MailComposer::Of(Runtime& runtime) { return runtime.GetExtension<ComposerSlot>().composer; }

void MailComposer::Set(Runtime& runtime, MailComposer* composer) { runtime.GetExtension<ComposerSlot>().composer = composer; }

}  // namespace Engine
