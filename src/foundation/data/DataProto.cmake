# The game data format's generated code, compiled into foundation_data.
set(nf_data_proto ${CMAKE_CURRENT_LIST_DIR}/DataRoot.proto)
set(nf_data_proto_out ${PROJECT_BINARY_DIR}/generated/foundation/data)
add_custom_command(
  OUTPUT ${nf_data_proto_out}/DataRoot.pb.cc ${nf_data_proto_out}/DataRoot.pb.h
  COMMAND ${CMAKE_COMMAND} -E make_directory ${nf_data_proto_out}
  COMMAND protobuf::protoc --cpp_out=${nf_data_proto_out} -I ${CMAKE_CURRENT_LIST_DIR} ${nf_data_proto}
  DEPENDS ${nf_data_proto} protobuf::protoc
  COMMENT "Generating the game data format code")
target_sources(foundation_data PRIVATE ${nf_data_proto_out}/DataRoot.pb.cc)
# Generated code is not ours to keep warning-free.
set_source_files_properties(${nf_data_proto_out}/DataRoot.pb.cc PROPERTIES COMPILE_OPTIONS "-w")
