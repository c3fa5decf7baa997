# libprotobuf's own classes for the records that are timed, in the package `stock` so that they can be linked
# beside ours.
set(stock_root ${CMAKE_CURRENT_BINARY_DIR}/stock_records)
set(stock_protos)
set(stock_sources)
foreach(name pets/pet_collection pets/pet_info pets/pet_pos pets/rune_info world/walk)
    set(original ${PROJECT_SOURCE_DIR}/src/protocol/${name}.proto)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${original})
    file(READ ${original} text)
    string(REPLACE "package MSG;" "package stock;" text "${text}")
    string(REPLACE "import \"protocol/" "import \"stock/" text "${text}")
    file(CONFIGURE OUTPUT ${stock_root}/stock/${name}.proto CONTENT "${text}" @ONLY)
    list(APPEND stock_protos ${stock_root}/stock/${name}.proto)
    list(APPEND stock_sources ${stock_root}/stock/${name}.pb.cc ${stock_root}/stock/${name}.pb.h)
endforeach()

add_custom_command(OUTPUT ${stock_sources}
    COMMAND ${PROTOC} -I${stock_root} --cpp_out=${stock_root} ${stock_protos}
    DEPENDS ${stock_protos})
target_sources(protocol_bench PRIVATE ${stock_sources})
target_include_directories(protocol_bench SYSTEM PRIVATE ${stock_root})
# Without NDEBUG the library checks itself at every step, and the race would not be fair.
target_compile_definitions(protocol_bench PRIVATE NDEBUG)
set_source_files_properties(${stock_sources} PROPERTIES COMPILE_OPTIONS -w)
