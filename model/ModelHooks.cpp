/*
 * Keeps one hook set; a reset assigns defaults in place, so references stay valid.
 */
#include "model/ModelHooks.h"

ModelHooks& ModelHook()
{
    static ModelHooks hooks;
    return hooks;
}

void ResetModelHooks() { ModelHook() = ModelHooks{}; }
