import QtQuick
import Lettaro

// The tutorials' blockers: four see-through panels that take touches, the dimming layer, the highlight frame and
// the skip button.
ScreenBlockerManager {
    id: root

    anchors.fill: parent
    dynamicBlockers: [top, right, bottom, left]
    dynamicBlockerPanel: panels
    dynamicHighlight: highlight
    backgroundDim: dim
    skipTutorialButton: skip

    // The dim leaves the highlighted object in the light.
    Item {
        id: dim

        readonly property bool cut: frame.opacity > 0.01 && frame.width > 0
        readonly property real holeX: cut ? Math.round(adjuster.x - frame.width / 2 - 8) : 0
        readonly property real holeY: cut ? Math.round(adjuster.y - frame.height / 2 - 8) : 0
        readonly property real holeWidth: cut ? Math.round(frame.width + 16) : 0
        readonly property real holeHeight: cut ? Math.round(frame.height + 16) : 0

        anchors.fill: parent
        opacity: 0
        visible: opacity > 0

        Clip {
            name: "BackgroundDimAppear"

            NumberAnimation { target: dim; property: "opacity"; to: 1; duration: Theme.slow }
        }

        Clip {
            name: "BackgroundDimDisappear"

            NumberAnimation { target: dim; property: "opacity"; to: 0; duration: Theme.ease }
        }

        Rectangle { color: Theme.dim; width: parent.width; height: Math.max(0, dim.holeY) }
        Rectangle {
            color: Theme.dim
            y: Math.max(0, dim.holeY + dim.holeHeight)
            width: parent.width
            height: parent.height - y
        }
        Rectangle {
            color: Theme.dim
            y: Math.max(0, dim.holeY)
            width: Math.max(0, dim.holeX)
            height: Math.max(0, dim.holeY + dim.holeHeight) - y
        }
        Rectangle {
            color: Theme.dim
            x: Math.max(0, dim.holeX + dim.holeWidth)
            y: Math.max(0, dim.holeY)
            width: Math.max(0, parent.width - x)
            height: Math.max(0, dim.holeY + dim.holeHeight) - y
        }

        // The hole's corners, dimmed outside the frame's rounding: a quarter of a ring that the corner clips.
        Repeater {
            model: 4

            Item {
                required property int index
                readonly property bool onRight: index % 2 === 1
                readonly property bool below: index >= 2

                visible: dim.cut
                x: dim.holeX + (onRight ? dim.holeWidth - Theme.radius : 0)
                y: dim.holeY + (below ? dim.holeHeight - Theme.radius : 0)
                width: Theme.radius
                height: Theme.radius
                clip: true

                Rectangle {
                    x: (parent.onRight ? -2 : -1) * Theme.radius
                    y: (parent.below ? -2 : -1) * Theme.radius
                    width: 4 * Theme.radius
                    height: 4 * Theme.radius
                    radius: 2 * Theme.radius
                    color: "transparent"
                    border.width: Theme.radius
                    border.color: Theme.dim
                }
            }
        }
    }

    Item {
        id: panels

        anchors.fill: parent

        ScreenBlockerDynamicItem {
            id: top

            side: 0
            visible: false

            PointerArea { objectName: "blocker"; anchors.fill: parent; onTapped: root.BlockerClicked() }
        }

        ScreenBlockerDynamicItem {
            id: right

            side: 1
            visible: false

            PointerArea { objectName: "blocker"; anchors.fill: parent; onTapped: root.BlockerClicked() }
        }

        ScreenBlockerDynamicItem {
            id: bottom

            side: 2
            visible: false

            PointerArea { objectName: "blocker"; anchors.fill: parent; onTapped: root.BlockerClicked() }
        }

        ScreenBlockerDynamicItem {
            id: left

            side: 3
            visible: false

            PointerArea { objectName: "blocker"; anchors.fill: parent; onTapped: root.BlockerClicked() }
        }
    }

    ScreenHighlightItem {
        id: highlight

        adjuster: adjuster
        adjusterTransform: frame
        anchors.fill: parent

        TagToPositionAdjuster {
            id: adjuster

            manualActivation: true
        }

        Item {
            id: frame

            objectName: "highlightFrame"
            parent: adjuster
            x: -width / 2
            y: -height / 2
            opacity: 0

            Rectangle {
                anchors.fill: parent
                anchors.margins: -8
                radius: Theme.radius
                color: "transparent"
                border.width: 8
                border.color: Theme.gold
            }
        }

        Clip {
            name: "HighlightAppear"

            ParallelAnimation {
                NumberAnimation { target: frame; property: "opacity"; from: 0; to: 1; duration: Theme.ease }
                NumberAnimation { target: frame; property: "scale"; from: 1.25; to: 1; duration: Theme.slow; easing.type: Easing.OutBack }
            }
        }

        Clip {
            name: "HighlightDisappear"

            NumberAnimation { target: frame; property: "opacity"; to: 0; duration: Theme.ease }
        }

        Clip {
            name: "HighlightDisappearBig"

            ParallelAnimation {
                NumberAnimation { target: frame; property: "opacity"; to: 0; duration: Theme.slow }
                NumberAnimation { target: frame; property: "scale"; to: 1.6; duration: Theme.slow; easing.type: Easing.OutQuad }
            }
        }
    }

    AccentButton {
        id: skip

        objectName: "skipTutorial"
        visible: false
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.margin
        width: 220
        height: 88
        fontSize: Theme.text
        textKey: "tutorial_skip"
        onClicked: root.SkipTutorialClicked()
    }
}
