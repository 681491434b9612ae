#pragma once
// The UI module in one include. A screen is a template whose root carries a Canvas (and a
// GraphicRaycaster to take pointers); every element below it has a RectTransform and, to be seen,
// a graphic (Image, RawImage, Label, Unmask, SoftIris). Controls (Button, Toggle, Slider,
// Scrollbar, InputField, ScrollRect) sit on elements with a raycast-target graphic; CanvasGroup
// fades and locks subtrees; Mask clips; layout groups and RecyclingScrollView place children.
//
//     name: HintDialog
//     components:
//       RectTransform: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}
//       Canvas: {overrideSorting: true, sortingOrder: 100}
//       GraphicRaycaster: {}
//       CanvasGroup: {}
//     children:
//       - {name: Shade, RectTransform: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]},
//          Image: {color: "#2E2440A0"}}
//       - name: Panel
//         RectTransform: {sizeDelta: [900, 700]}
//         Image: {sprite: ui/panel.svg, type: Sliced, border: [68, 68, 68, 68]}
//         children:
//           - {name: Text, RectTransform: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [-100, -200]},
//              Label: {text: "Watch a video for a hint <sprite name=\"bulb\">", autoSize: true}}
//           - {name: Watch, use: ui/button, text: Watch, RectTransform: {anchorMin: [0.5, 0], anchorMax: [0.5, 0],
//              anchoredPosition: [0, 120]}, overrides: {".": {Button: {onClick: [{target: .., call: Object.SetActive,
//              arg: false}]}}}}
//
// Pointers reach the UI through EventSystem::Dispatch; the input layer asks EventSystem::IsOverUi
// whether a touch began on the controls. Typed text arrives through TextInputQueue.

#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/events.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/recycling_scroll_view.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text_input.h"
