#pragma once

#include "engine/scene/GameObject.h"

/// For the Awake() of a component that keeps one instance: makes `candidate` the instance unless another one lives,
/// in which case the candidate's object is destroyed and the result is false.
template <class T>
bool ClaimInstance(Ref<T>& instance, T& candidate)
{
    if (instance && instance != &candidate) {
        candidate.GetObject().Destroy();
        return false;
    }
    instance = candidate;
    return true;
}
