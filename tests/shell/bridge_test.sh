#!/usr/bin/env bash
# The bridge on a real virtual machine: against the real shell, a poor one, and none.
source "$(dirname "$0")/common.sh"

compile_java -cp "$build/nursery.jar" -d "$scratch/probe" "$here/Probe.java"
compile_java -d "$scratch/poor" "$here/poor_shell/RQJni.java"

# probe CLASS_PATH [ALBUM]: prints exactly what is on standard input.
probe() {
  java -Xcheck:jni -Djava.library.path="$build" -cp "$scratch/probe:$1" nursery.Probe "${@:2}" >"$scratch/log" 2>&1 ||
    fail "the probe runs"
  diff - "$scratch/log" || fail "the calls arrive"
}

probe "$build/nursery.jar" /album <<'END'
shell: getAlbumPath[]
album is "/album/"
shell: canShare[]
can share is 1
shell: setLocalNotification[2, title, message, 90000]
shell: cancelLocalNotification[3]
shell: showMessageBox[text, title]
shell: showNativeShareUI[text, picture.png]
shell: shareByEmailWithFile[mail.png]
shell: saveToAlbumWithFile[album.png]
shell: logFlurryEvent[event]
shell: logFlurryTimedEvent[timed]
shell: endFlurryTimedEvent[ended]
shell: showAD[false]
shell: showInmobi[true]
shell: showExitConfirmDlg[]
shell: showLoadingIndicator[]
shell: hideLoadingIndicator[]
shell: showPickPhotoWindow[]
shell: showMoreApp[]
shell: openVomboUrl[]
shell: addToScreen[]
shell: loadChartBoost[]
shell: showADInterstritial[]
shell: loadAD[]
shell: loadInmobi[]
shell: moveAdDown[]
shell: moveAdTop[]
shell: showTJ[]
survived
END

probe "$scratch/poor" <<'END'
album is ""
can share is 0
still heard
survived
END

probe "$scratch/nothing" <<'END'
album is ""
can share is 0
survived
END
