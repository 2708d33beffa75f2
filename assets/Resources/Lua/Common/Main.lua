-- The start script: runs each time the script host starts. See docs/views.md.
LuaManager.HasGameStart = true
