import QtQuick
import Lettaro

// A lock over a home button until its level: the button dims under a padlock with the level it needs. On
// reaching it the padlock shakes, bursts in a glow and the button swells back to life.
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
