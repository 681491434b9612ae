/*
 * Merges and trims attachment lists by whole pairs: slot 3 "hat" and slot 3 "cap" differ, so
 * AddSkin keeps both.
 */
#include "level/flow/skeleton_runtime.h"

#include <algorithm>

namespace VisualFlow::Skeletal {

void Skin::AddSkin(const Skin& other) {
    for (const auto& a : other.attachments)
        if (std::find(attachments.begin(), attachments.end(), a) == attachments.end()) attachments.push_back(a);
}

void Skin::RemoveAttachment(int slot, const std::string& attachment) {
    std::erase(attachments, Attachment{slot, attachment});
}

}  // namespace VisualFlow::Skeletal
