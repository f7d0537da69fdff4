import QtQuick
import Lettaro

// A lock over a home button until its level: the button dims under a padlock with the level it needs. A press on
// it shakes the padlock and says the level it opens at. On reaching it the padlock shakes, bursts in a glow and the
// button swells back to life.
LevelLockItem {
    id: root

    property Item lockedButton

    levelText: levelLabel
    lockStateActiveTargets: [cover]
    lockStateButtons: lockedButton ? [lockedButton] : []
    glowObject: glow
    glowPositionTarget: padlock
    unlockScalePulseTarget: lockedButton
    anchors.fill: parent

    Rectangle {
        id: cover

        anchors.fill: parent
        radius: Theme.radius
        color: Theme.hush

        // The button under it takes no press while locked: the lock answers instead.
        PointerArea {
            objectName: "levelLock"
            anchors.fill: parent
            onTapped: {
                Engine.playSound("UIClickBackward")
                refusal.restart()
            }
        }

        // At the foot of the button, below its picture and name, which stay readable under the dim.
        Row {
            objectName: "levelLockBadge"
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottomMargin: 12
            spacing: 6

            Chip {
                anchors.verticalCenter: parent.verticalCenter
                icon: "⭐"
                text: levelLabel.text
                fontSize: Theme.textSmall
            }

            Picture {
                id: padlock

                objectName: "levelLockPadlock"
                anchors.verticalCenter: parent.verticalCenter
                width: 54
                height: 54
                name: "ui/lock"
            }
        }
    }

    Label {
        id: levelLabel

        visible: false
    }

    Chip {
        id: opensAt

        objectName: "levelLockOpensAt"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 24
        visible: opacity > 0
        opacity: 0
        textKey: "level_lock_opens_at"
        args: [levelLabel.text]
        fontSize: Theme.textSmall - 4
    }

    SequentialAnimation {
        id: refusal

        ParallelAnimation {
            Shake { target: padlock; degrees: 12 }
            NumberAnimation { target: opensAt; property: "opacity"; to: 1; duration: Theme.press }
        }
        PauseAnimation { duration: 1600 }
        NumberAnimation { target: opensAt; property: "opacity"; to: 0; duration: Theme.ease }
    }

    Picture {
        id: glow

        width: 240
        height: 240
        name: "ui/sunburst"
        opacity: 0
    }

    Clip {
        name: "Unlock"

        SequentialAnimation {
            Shake { target: padlock }
            ParallelAnimation {
                NumberAnimation { target: glow; property: "opacity"; from: 0; to: 1; duration: 160 }
                NumberAnimation { target: glow; property: "scale"; from: 0.4; to: 1.4; duration: 420; easing.type: Easing.OutCubic }
                NumberAnimation { target: padlock; property: "scale"; to: 1.6; duration: 300; easing.type: Easing.OutQuad }
                NumberAnimation { target: cover; property: "opacity"; to: 0; duration: 360 }
            }
            ScriptAction { script: root.Anim_ScalePulseTarget() }
            NumberAnimation { target: glow; property: "opacity"; to: 0; duration: 300 }
            ScriptAction { script: root.Anim_CheckUnlock() }
        }
    }
}
