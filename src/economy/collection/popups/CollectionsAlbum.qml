import QtQuick
import Lettaro
import Templates

// The albums of the collections, under their ribbon.
CollectionsAlbumPopupScript {
    id: root

    objectName: "CollectionsAlbum"
    anchors.fill: parent

    PopupFrame {
        titleKey: "collections_album_title"
        closable: false

        Column {
            width: parent.width
            spacing: Theme.gap

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 140
                height: 140
                name: "📒"
            }

            BodyLabel {
                width: parent.width
                textKey: "collections_album_body"
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
}
