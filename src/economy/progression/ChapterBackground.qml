import QtQuick
import Lettaro

// The picture behind a chapter, blurred and dimmed; cut off from the top down to where the next chapter begins.
ChapterBackgroundItem {
    id: root

    rectMask: mask
    chapterBackgroundRoot: chapterLook
    defaultBackgroundRoot: defaultLook
    chapterGroup: chapterLook
    chapterImage: image
    width: parent ? parent.width : 750

    Item {
        id: mask

        property real topInset: 0

        y: topInset
        width: parent.width
        height: Math.max(0, parent.height - topInset)
        clip: true

        Item {
            y: -mask.topInset
            width: root.width
            height: root.height

            Ground {
                id: defaultLook

                anchors.fill: parent
            }

            Item {
                id: chapterLook

                anchors.fill: parent

                Ground {
                    anchors.fill: parent
                }

                Image {
                    id: image

                    cache: false
                    property url blurred
                    property string name

                    anchors.centerIn: parent
                    width: blurred.toString() !== "" ? parent.width : parent.width * 0.9
                    height: blurred.toString() !== "" ? parent.height : width
                    source: blurred.toString() !== "" ? blurred : (name ? Engine.picture(name) : "")
                    // A blurred picture is small and soft, and is scaled as it is drawn.
                    sourceSize: blurred.toString() !== "" ? undefined : Qt.size(width, height)
                    smooth: true
                    fillMode: Image.PreserveAspectCrop
                    opacity: 0.28
                }

                Rectangle {
                    anchors.fill: parent
                    color: Theme.hush
                }
            }
        }
    }
}
