import QtQuick
import Lettaro

// The Lettaro meter's bar: stacked sections that fill from the bottom, one per row of the card and so one per
// full-length word. Each filled section adds a fifth to the fill amount, as the meter counts; the bar draws that
// amount over its own sections, so that a card of three rows fills its bar with three words.
Meter {
    id: root

    /// The card's scale: every size below is drawn at it.
    property real k: 1
    /// One for each row of the card.
    property int sections: 5
    /// The share of the bar that is filled.
    readonly property real shownFill: Math.min(1, fill.fillAmount * 5 / Math.max(1, sections))

    meterFill: fill
    width: 26 * k
    height: 440 * k

    Rectangle {
        id: track

        anchors.fill: parent
        radius: width / 2
        color: Theme.chip
        border.width: 3 * k
        border.color: Theme.veil
    }

    Item {
        id: fillClip

        anchors.fill: track
        anchors.margins: 4 * k
        clip: true

        Rectangle {
            id: fill

            property real fillAmount: 0

            width: parent.width
            height: parent.height * root.shownFill
            anchors.bottom: parent.bottom
            radius: width / 2
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.gold }
                GradientStop { position: 1; color: Theme.accent }
            }
        }
    }

    Repeater {
        model: Math.max(0, root.sections - 1)

        Rectangle {
            required property int index

            objectName: "MeterDivider"
            x: 5 * k
            width: root.width - 10 * root.k
            height: 3 * k
            y: 5 * root.k + (root.height - 10 * root.k) * (index + 1) / root.sections - 1 * root.k
            color: Theme.groundBottom
            opacity: 0.55
        }
    }

    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.top
        anchors.bottomMargin: 6 * k
        text: "★"
        color: root.shownFill >= 1 ? Theme.gold : Theme.onDarkSoft
        font.pixelSize: 26 * k
    }

    Clip {
        name: "lettaroMeter_Show"

        ScriptAction { script: { root.opacity = 0; root.scale = 0.6 } }
        ParallelAnimation {
            NumberAnimation { target: root; property: "opacity"; to: 1; duration: 240 }
            NumberAnimation { target: root; property: "scale"; to: 1; duration: 320; easing.type: Easing.OutBack }
        }
    }

    Clip {
        name: "lettaroMeter_Hide"

        ParallelAnimation {
            NumberAnimation { target: root; property: "opacity"; to: 0; duration: 380; easing.type: Easing.InQuad }
            NumberAnimation { target: root; property: "scale"; to: 0.4; duration: 380; easing.type: Easing.InBack }
        }
        ScriptAction { script: root.DeactivateAnimFinished() }
    }

    Clip {
        name: "lettaroMeterFill_01"

        ParallelAnimation {
            NumberAnimation { target: root; property: "fillAmount"; to: 0.2; duration: 420; easing.type: Easing.OutCubic }
            SequentialAnimation {
                NumberAnimation { target: root; property: "scale"; to: 1.12; duration: 110 }
                NumberAnimation { target: root; property: "scale"; to: 1; duration: 220; easing.type: Easing.OutBack }
            }
        }
    }

    Clip {
        name: "lettaroMeterFill_02"

        ParallelAnimation {
            NumberAnimation { target: root; property: "fillAmount"; to: 0.4; duration: 420; easing.type: Easing.OutCubic }
            SequentialAnimation {
                NumberAnimation { target: root; property: "scale"; to: 1.12; duration: 110 }
                NumberAnimation { target: root; property: "scale"; to: 1; duration: 220; easing.type: Easing.OutBack }
            }
        }
    }

    Clip {
        name: "lettaroMeterFill_03"

        ParallelAnimation {
            NumberAnimation { target: root; property: "fillAmount"; to: 0.6; duration: 420; easing.type: Easing.OutCubic }
            SequentialAnimation {
                NumberAnimation { target: root; property: "scale"; to: 1.12; duration: 110 }
                NumberAnimation { target: root; property: "scale"; to: 1; duration: 220; easing.type: Easing.OutBack }
            }
        }
    }

    Clip {
        name: "lettaroMeterFill_04"

        ParallelAnimation {
            NumberAnimation { target: root; property: "fillAmount"; to: 0.8; duration: 420; easing.type: Easing.OutCubic }
            SequentialAnimation {
                NumberAnimation { target: root; property: "scale"; to: 1.12; duration: 110 }
                NumberAnimation { target: root; property: "scale"; to: 1; duration: 220; easing.type: Easing.OutBack }
            }
        }
    }

    Clip {
        name: "lettaroMeterFill_05"

        ParallelAnimation {
            NumberAnimation { target: root; property: "fillAmount"; to: 1.0; duration: 420; easing.type: Easing.OutCubic }
            SequentialAnimation {
                NumberAnimation { target: root; property: "scale"; to: 1.12; duration: 110 }
                NumberAnimation { target: root; property: "scale"; to: 1; duration: 220; easing.type: Easing.OutBack }
            }
        }
    }
}
