/*
 * Gives up one hold on a lifetime's shared state, which must not be null, and frees it with the
 * last.
 */
#include "base/Ref.h"

void Lifetime::Release()
{
    if (--state->holders == 0)
        delete state;
}
