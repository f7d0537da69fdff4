import QtQuick

    // A named animation that C++ plays with PlayClip("name") and may await. A key-frame event inside it is
    // `ScriptAction { script: root.KeyFrame("Landed") }`.
    SequentialAnimation{property string name }
