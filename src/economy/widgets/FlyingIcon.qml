import QtQuick
import Lettaro

// One flying reward icon, with a soft glow behind it.
TargetParticle {
    id: root

    particleImage: icon
    width: 64
    height: 64

    Picture {
        anchors.centerIn: parent
        name: "ui/glow"
        width: 104
        height: 104
        opacity: 0.55
    }

    Picture {
        id: icon

        anchors.fill: parent
    }
}
