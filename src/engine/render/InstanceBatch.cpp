/*
 * Add files each copy under its mesh, and Flush draws and empties those lists while keeping the
 * buffers for the next round.
 */
#include "engine/render/InstanceBatch.h"

void InstanceBatch::Add(const SharedMesh& mesh, const MeshInstance& instance)
{
    Entry& entry = entries.try_emplace(mesh, *mesh).first->second;
    // An empty list means that the mesh is not queued yet. Map entries never move, so the pointer
    // stays good while others are added.
    if (entry.instances.empty())
        waiting.push_back(&entry);
    entry.instances.push_back(instance);
}

void InstanceBatch::Flush()
{
    for (Entry* entry : waiting) {
        entry->buffers.Draw(entry->instances);
        entry->instances.clear();
    }
    waiting.clear();
    // Only after `waiting` is cleared, as it may point at the entries erased here.
    std::erase_if(entries, [](const auto& entry) { return entry.first.expired(); });
}
