# Included by the web build only (tools/web_build.sh passes it as CMAKE_PROJECT_INCLUDE); the
# native build never sees it. Once every folder is configured, it routes the drivers' calls of
# BstBed's tree, HeapBed's heap and HashBed's finds through the probes in this folder: each probe
# calls the module's own function, then reports the structure's state on standard error, so the
# page can draw exactly what the C++ code holds at that point of the trace.
set(TESTBED_WEB_PROBE_DIR ${CMAKE_CURRENT_LIST_DIR})

function(testbed_web_add_probes)
  set(dir ${TESTBED_WEB_PROBE_DIR})
  target_sources(BstBed PRIVATE ${dir}/Probe_Report.cpp ${dir}/BstProbe.cpp)
  target_include_directories(BstBed PRIVATE ${dir})
  target_compile_definitions(BstBed PRIVATE
    insert=webProbeInsert removeItem=webProbeRemoveItem copyTree=webProbeCopyTree)
  target_sources(HeapBed PRIVATE ${dir}/Probe_Report.cpp ${dir}/HeapProbe.cpp)
  target_include_directories(HeapBed PRIVATE ${dir})
  target_compile_definitions(HeapBed PRIVATE
    addStudentWithData=webProbeAddStudentWithData removeItem=webProbeRemoveItem)
  target_sources(HashBed PRIVATE ${dir}/Probe_Report.cpp ${dir}/HashProbe.cpp)
  target_include_directories(HashBed PRIVATE ${dir})
  target_compile_definitions(HashBed PRIVATE findItem=webProbeFindItem removeState=webProbeRemoveState)
endfunction()

cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL testbed_web_add_probes)
